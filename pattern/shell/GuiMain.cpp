#include "pattern/batch/BatchVerbs.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/shell/SimulatedBenchPanel.h"
#include "shared/ui/shell/ShellGuiMain.h"

namespace goniax {

int RunGui(QApplication& app) {
    return lab::RunShellGui<CShellApp>(app, "goniax", lab::SimEnvironment::Bench::Pattern,
                                       &ShowSimulatedBenchPanel);
}

}  // namespace goniax
