#include <cstdio>

#include "pattern/BatchVerbs.h"

namespace goniax {

int RunExportTxt(const QStringList&) {
    std::fputs("Commande non disponible dans cette version.\n", stderr);
    return 2;
}

}  // namespace goniax
