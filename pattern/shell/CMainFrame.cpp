/*
 * Puts the pattern program's own commands in front of the shared document shell. An id is offered
 * to the frame rows first, and the shell gets it only when they return false.
 */
#include "pattern/shell/CMainFrame.h"

#include "pattern/batch/BatchVerbTable.h"
#include "pattern/shell/PatternCommands.h"
#include "shared/ui/shell/DesktopKeys.h"

namespace goniax {

CMainFrame::CMainFrame(CVexApp& app, const QString& profilePath)
    : ShellMainFrame(app, profilePath) {
    lab::InstallManualCommand(*this, "goniax", HELP_TEXT);
}

bool CMainFrame::UpdateCommand(int id, lab::CommandState& state) {
    return PatternCommands().frame.Update(*this, id, state) ||
           ShellMainFrame::UpdateCommand(id, state);
}

bool CMainFrame::OnCommand(int id) {
    return PatternCommands().frame.Run(*this, id) || ShellMainFrame::OnCommand(id);
}

}  // namespace goniax
