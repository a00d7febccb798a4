/*
 * Instantiates the shared shell application for the bench, with the main frame's definition
 * included.
 */
#include "bench/shell/CShellApp.h"

#include "bench/shell/CMainFrame.h"
#include "shared/ui/shell/ShellAppStartUp.h"

template class lab::ShellApp<vex::BenchShell>;

namespace vex {

CShellApp::CShellApp() = default;

CShellApp::~CShellApp() = default;

}  // namespace vex
