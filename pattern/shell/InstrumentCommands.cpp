/*
 * Opens the instrument dialogs and builds the two callbacks through which a running scan redraws
 * the windows. The first point and the end of a scan reset the zoom and redraw everything; the
 * points between go to the document's own view, which can add just the new segment.
 */
#include "pattern/shell/InstrumentCommands.h"

#include "pattern/dialogs/CAdCardDlg.h"
#include "pattern/dialogs/CAxisDlg.h"
#include "pattern/dialogs/CScanDlg.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/MdiWindows.h"

namespace goniax {

std::function<void()> ScanEndedAction(CMainFrame& frame, CVexDoc& doc) {
    return [&frame, &doc] {
        // The active view is looked up at each call, not when the callback is built, and may be
        // null.
        if (CVexView* view = ActiveView(&frame)) view->OnZoomAll();
        UpdateAllViews(doc);
    };
}

std::function<void(int)> ScanPointAction(CMainFrame& frame, CVexDoc& doc) {
    return [&frame, &doc](int pointIndex) {
        // The curve so far is drawn whole: the first point opens the window the end gives.
        if (pointIndex == 0) {
            if (CVexView* view = ActiveView(&frame)) view->OnZoomAll();
            UpdateAllViews(doc);
            return;
        }
        if (doc.m_window.m_pView) doc.m_window.m_pView->OnPointAdded(pointIndex);
    };
}

void OpenScanDialog(CMainFrame& frame) {
    CVexDoc* doc = frame.ActiveDocument();
    if (!doc) return;
    CScanDlg dialog(frame.App(), *doc, &frame);
    // Both callbacks must be set before DoModal, which returns only once the dialog has closed.
    // They hold references to the frame and the document, which must outlive them.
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
