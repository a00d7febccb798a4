#include "shared/ui/shell/LabShellResources.h"

#include "shared/ui/shell/DesktopKeys.h"
#include "shared/ui/shell/StandardCommands.h"

namespace lab {

ShellResources LabShellResources(const char* appTitle, const char* suffix,
                                 const QString& profilePath) {
    ShellResources r;
    r.appTitle = QString::fromUtf8(appTitle);
    r.idleText = QStringLiteral("Vexlab");
    r.toolbar = {{ID_FILE_NEW, "N"},
                 {ID_FILE_OPEN, "O"},
                 {ID_FILE_SAVE, "S"},
                 {ID_FILE_PRINT_PREVIEW, "Ap"}};
    r.accelerators = StandardAccelerators();
    r.accelerators.insert(r.accelerators.end(), DesktopAccelerators().begin(),
                          DesktopAccelerators().end());
    const QString extension = QString::fromUtf8(suffix);
    r.fileFilter =
        QStringLiteral("Fichiers (*.%1) | *.%1 |Tous les fichiers (*.*) | *.* ||").arg(extension);
    r.defaultSuffix = extension;
    r.recentCount = 4;
    r.profilePath = profilePath;
    r.ownerText = QStringLiteral("Vexlab");
    return r;
}

}  // namespace lab
