/*
 * Opens the dialogs that work on the active document. Those run through RunModal() live on its
 * stack until closed. The regression dialog is modeless: it goes on the heap, and
 * CanOpenRegression() refuses a second one while m_pFitDlg is set.
 */
#include "pattern/DocumentCommands.h"

#include "pattern/CCopyPasteDlg.h"
#include "pattern/CCurveOpsDlg.h"
#include "pattern/CFitDlg.h"
#include "pattern/CGraphsDlg.h"
#include "pattern/CMainFrame.h"
#include "pattern/CVexApp.h"
#include "pattern/CVexDoc.h"
#include "pattern/CVexView.h"

namespace goniax {
namespace {

template <class Dialog>
void RunModal(CMainFrame& frame) {
    Dialog dialog(&frame.App(), &frame);
    dialog.DoModal();
}

}  // namespace

bool CanOpenRegression(const CMainFrame& frame) {
    const CVexDoc* doc = frame.ActiveDocument();
    // A negative mask, which selects polar drawing, is refused; zero passes.
    return !frame.App().m_pFitDlg && doc && doc->m_shownMask >= 0 && doc->m_rowCount != 0;
}

void OpenRegressionDialog(CMainFrame& frame) {
    CVexApp& app = frame.App();
    // The function looks up the active document at each call, so a later call can give another
    // one, or null.
    auto* dialog = new CFitDlg(
        app, [&frame] { return frame.ActiveDocument(); }, &frame);
    QObject::connect(dialog, &CFitDlg::RedrawViews, &frame, [](CVexDoc* doc) {
        if (doc) UpdateAllViews(*doc);
    });
    app.m_pFitDlg = dialog;
    dialog->Create();
}

void RunCurveOperationsDialog(CMainFrame& frame) {
    RunModal<CCurveOpsDlg>(frame);
}

void RunGraphsDialog(CMainFrame& frame) {
    RunModal<CGraphsDlg>(frame);
}

void RunCopyPasteDialog(CMainFrame& frame) {
    RunModal<CCopyPasteDlg>(frame);
}

}  // namespace goniax
