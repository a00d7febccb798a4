#pragma once

// The bench program's main frame: the document shell of shared/ui/shell/ShellMainFrame.h with the
// bench resources and the document table of CVexApp (8 documents at most). Its coordinate
// pane follows the application's current document, which activating a window selects.

#include "bench/shell/BenchShell.h"
#include "bench/shell/CChildFrame.h"
#include "shared/ui/shell/ShellMainFrame.h"

namespace vex {

class CMainFrame : public lab::ShellMainFrame<BenchShell> {
    Q_OBJECT
public:
    explicit CMainFrame(CVexApp& app, const QString& profilePath = QString());

protected:
    const CVexDoc* PaneDocument() const override;
};

}  // namespace vex
