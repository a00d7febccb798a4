#include "pattern/shell/CChildFrame.h"

#include "pattern/dialogs/CFitDlg.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/MdiWindows.h"

namespace goniax {

CChildFrame::~CChildFrame() {
    // While the frame is still whole: the view may look at it as it goes.
    ReleaseDocument();
}

void CChildFrame::OnHistoryApplied() {
    CVexDoc* doc = Doc();
    if (!doc) return;
    auto* fits = qobject_cast<CFitDlg*>(doc->m_app.m_pFitDlg);
    if (fits && ActiveDocument(this) == doc) fits->ShowDocument();
}

}  // namespace goniax
