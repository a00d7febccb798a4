#include "bench/batch/BatchVerbs.h"
#include "bench/shell/AcquisitionCommands.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "shared/ui/shell/ShellGuiMain.h"

namespace vex {

int RunGui(QApplication& app) {
    return lab::RunShellGui<CShellApp>(app, "vex", lab::SimEnvironment::Bench::Laser,
                                       &ShowSimulatedBenchPanel);
}

}  // namespace vex
