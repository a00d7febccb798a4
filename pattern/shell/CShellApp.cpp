/*
 * Instantiates the shared application shell for the pattern program, where its main frame is
 * known.
 */
#include "pattern/shell/CShellApp.h"

#include "pattern/shell/CMainFrame.h"
#include "shared/ui/shell/ShellAppStartUp.h"

template class lab::ShellApp<goniax::PatternShell>;

namespace goniax {

CShellApp::CShellApp() = default;

CShellApp::~CShellApp() = default;

}  // namespace goniax
