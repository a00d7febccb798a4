/*
 * Opens the stage, A/D card and scan dialogs, each a modal local of its function. A scan needs an
 * active document. Its dialog gets two callbacks before DoModal() runs, which redraw the views as
 * points are stored and when the scan ends.
 */
#include "pattern/InstrumentCommands.h"

#include "pattern/CAdCardDlg.h"
#include "pattern/CAxisDlg.h"
#include "pattern/CMainFrame.h"
#include "pattern/CScanDlg.h"
#include "pattern/CVexDoc.h"
#include "pattern/CVexView.h"
#include "pattern/MdiWindows.h"

namespace goniax {

std::function<void()> ScanEndedAction(CMainFrame& frame, CVexDoc& doc) {
    // Captures references, so the function must not outlive the frame or the document;
    // OpenScanDialog() keeps it in a local dialog.
    return [&frame, &doc] {
        if (CVexView* view = ActiveView(&frame)) view->OnZoomAll();
        UpdateAllViews(doc);
    };
}

std::function<void(int)> ScanPointAction(CMainFrame& frame, CVexDoc& doc) {
    return [&frame, &doc](int pointIndex) {
        // The curve so far is drawn whole: the first point opens the window the end gives.
        if (pointIndex == 0)
            if (CVexView* view = ActiveView(&frame)) view->OnZoomAll();
        // Runs for each point, while the zoom is reset at index 0 only.
        UpdateAllViews(doc);
    };
}

void OpenScanDialog(CMainFrame& frame) {
    CVexDoc* doc = frame.ActiveDocument();
    if (!doc) return;
    CScanDlg dialog(frame.App(), *doc, &frame);
    dialog.onScanEnded = ScanEndedAction(frame, *doc);
    dialog.onPointStored = ScanPointAction(frame, *doc);
    dialog.DoModal();
}

void RunStageDialog(CMainFrame& frame) {
    CAxisDlg dialog(frame.App(), &frame);
    dialog.DoModal();
}

void RunAdCardDialog(CMainFrame& frame) {
    CAdCardDlg dialog(frame.App(), &frame);
    dialog.DoModal();
}

}  // namespace goniax
