#include <cstdio>

#include "bench/BatchVerbs.h"

namespace vex {

int RunExportTxt(const QStringList&) {
    std::fputs("Commande non disponible dans cette version.\n", stderr);
    return 2;
}

}  // namespace vex
