/*
 * Answers the render verb with a message on stderr and exit code 2.
 */
#include <cstdio>

#include "pattern/BatchVerbs.h"

namespace goniax {

int RunRender(const QStringList&) {
    std::fputs("Commande non disponible dans cette version.\n", stderr);
    return 2;
}

}  // namespace goniax
