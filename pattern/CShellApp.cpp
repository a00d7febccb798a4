/*
 * Instantiates lab::ShellApp for the pattern program and defines CShellApp's constructor and
 * destructor.
 */
#include "pattern/CShellApp.h"

#include "pattern/CMainFrame.h"
#include "shared/ui/ShellAppStartUp.h"

template class lab::ShellApp<goniax::PatternShell>;

namespace goniax {

CShellApp::CShellApp() = default;

CShellApp::~CShellApp() = default;

}  // namespace goniax
