#include "bench/shell/CChildFrame.h"

#include "bench/dialogs/CFitDlg.h"
#include "bench/dialogs/CPointEditDlg.h"
#include "bench/shell/DocumentViews.h"

namespace vex {

CChildFrame::~CChildFrame() {
    // While the frame is still whole: the view may look at it as it goes.
    ReleaseDocument();
}

void CChildFrame::OnHistoryApplied() {
    CVexView* view = View();
    CVexDoc* doc = Doc();
    if (!view || !doc) return;
    if (CPointEditDlg* editor = view->m_pEditDlg; editor && editor->m_pDoc == doc)
        editor->ShowRow(editor->m_row);
    if (CFitDlg* fit = view->m_pFitDlg; fit && fit->m_pDoc == doc) fit->Reload();
    UpdateAllViews(*doc);
}

}  // namespace vex
