#include <QApplication>

#include "bench/BatchVerbs.h"
#include "bench/CShellApp.h"
#include "shared/ui/FrenchTranslations.h"
#include "shared/ui/GuiArguments.h"

namespace vex {

int RunGui(QApplication& app) {
    QApplication::setOrganizationName(QStringLiteral("Vexlab"));
    QApplication::setApplicationName(QStringLiteral("vex"));
    lab::InstallFrenchTranslations();
    const lab::GuiArguments args = lab::ParseGuiArguments(app.arguments());
    // Instrument options (args.options: --simulate, --bus NAME) are taken up here, before any
    // window opens.
    CShellApp shell;
    if (!shell.InitInstance(args.file)) return 1;
    return app.exec();
}

}  // namespace vex
