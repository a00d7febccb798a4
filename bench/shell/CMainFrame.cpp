/*
 * Builds the main frame and ties window activation to the current document, which the coordinate
 * pane then reads.
 */
#include "bench/shell/CMainFrame.h"

#include <QMdiArea>

#include "bench/batch/BatchVerbTable.h"
#include "bench/shell/CVexApp.h"
#include "shared/ui/shell/DesktopKeys.h"

namespace vex {

CMainFrame::CMainFrame(CVexApp& app, const QString& profilePath)
    : ShellMainFrame(app, profilePath) {
    connect(MdiArea(), &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        // Qt passes null when no window is active; the cast then gives null and the selection
        // stays.
        if (auto* frame = qobject_cast<CChildFrame*>(sub); frame && frame->View())
            frame->View()->OnActivateView(true);
    });
    lab::InstallManualCommand(*this, "vex", HELP_TEXT);
}

const CVexDoc* CMainFrame::PaneDocument() const {
    return App().CurrentDoc();
}

}  // namespace vex
