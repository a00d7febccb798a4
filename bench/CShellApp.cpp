/*
 * Instantiates the shared shell application for BenchShell and defines CShellApp's constructor and
 * destructor.
 */
#include "bench/CShellApp.h"

#include "bench/CMainFrame.h"
#include "shared/ui/ShellAppStartUp.h"

template class lab::ShellApp<vex::BenchShell>;

namespace vex {

CShellApp::CShellApp() = default;

CShellApp::~CShellApp() = default;

}  // namespace vex
