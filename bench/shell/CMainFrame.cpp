#include "bench/shell/CMainFrame.h"

#include <QMdiArea>

#include "bench/shell/CVexApp.h"

namespace vex {

CMainFrame::CMainFrame(CVexApp& app, const QString& profilePath)
    : ShellMainFrame(app, profilePath) {
    connect(MdiArea(), &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (auto* frame = qobject_cast<CChildFrame*>(sub); frame && frame->View())
            frame->View()->OnActivateView(true);
    });
}

const CVexDoc* CMainFrame::PaneDocument() const {
    return App().CurrentDoc();
}

}  // namespace vex
