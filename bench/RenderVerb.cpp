/*
 * Answers --render with a refusal on stderr and returns 2.
 */
#include <cstdio>

#include "bench/BatchVerbs.h"

namespace vex {

int RunRender(const QStringList&) {
    std::fputs("Commande non disponible dans cette version.\n", stderr);
    return 2;
}

}  // namespace vex
