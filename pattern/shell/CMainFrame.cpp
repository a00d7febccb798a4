#include "pattern/shell/CMainFrame.h"

#include "pattern/shell/PatternCommands.h"

namespace goniax {

CMainFrame::CMainFrame(CVexApp& app, const QString& profilePath)
    : ShellMainFrame(app, profilePath) {}

bool CMainFrame::UpdateCommand(int id, lab::CommandState& state) {
    return PatternCommands().frame.Update(*this, id, state) ||
           ShellMainFrame::UpdateCommand(id, state);
}

bool CMainFrame::OnCommand(int id) {
    return PatternCommands().frame.Run(*this, id) || ShellMainFrame::OnCommand(id);
}

}  // namespace goniax
