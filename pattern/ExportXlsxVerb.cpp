#include <cstdio>

#include "pattern/BatchVerbs.h"

namespace goniax {

int RunExportXlsx(const QStringList&) {
    std::fputs("Commande non disponible dans cette version.\n", stderr);
    return 2;
}

}  // namespace goniax
