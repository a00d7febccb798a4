/*
 * Opens the dialogs of the document commands. Three run modally through one template and are gone
 * when the call returns; the regression dialog stays open beside the windows, and m_pFitDlg
 * records it so that CanOpenRegression refuses a second one.
 */
#include "pattern/shell/DocumentCommands.h"

#include "pattern/dialogs/CCopyPasteDlg.h"
#include "pattern/dialogs/CCurveOpsDlg.h"
#include "pattern/dialogs/CFitDlg.h"
#include "pattern/dialogs/CGraphsDlg.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/CVexView.h"

namespace goniax {
namespace {

template <class Dialog>
void RunModal(CMainFrame& frame) {
    Dialog dialog(frame.App(), &frame);
    dialog.DoModal();
}

}  // namespace

bool CanOpenRegression(const CMainFrame& frame) {
    const CVexDoc* doc = frame.ActiveDocument();
    return !frame.App().m_pFitDlg && doc && doc->m_shownMask >= 0 && doc->m_rowCount != 0;
}

void OpenRegressionDialog(CMainFrame& frame) {
    CVexApp& app = frame.App();
    // The dialog gets a function rather than a document, so each call yields the document active
    // at that moment, which may be null.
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
