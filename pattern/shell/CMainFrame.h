#pragma once

// The pattern program's main frame: the document shell of shared/ui/shell/ShellMainFrame.h with
// the pattern resources, 4 documents at most, never asking to save.
//
// Its own commands (the Excel export to copy/paste, opening their dialogs) are the frame rows
// of PatternCommands().

#include "pattern/shell/CChildFrame.h"
#include "pattern/shell/PatternShell.h"
#include "shared/ui/shell/ShellMainFrame.h"

namespace goniax {

class CMainFrame : public lab::ShellMainFrame<PatternShell> {
    Q_OBJECT
public:
    explicit CMainFrame(CVexApp& app, const QString& profilePath = QString());

    bool UpdateCommand(int id, lab::CommandState& state) override;
    bool OnCommand(int id) override;
};

}  // namespace goniax
