/*
 * Runs the metrics dialog modally on the document active at opening, which both the dialog and its
 * redraw handler keep using; without a document nothing opens.
 */
#include "pattern/shell/EmissionCommand.h"

#include "pattern/dialogs/CEmissionDlg.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CVexView.h"

namespace goniax {

void RunEmissionDialog(CMainFrame& frame) {
    CVexDoc* doc = frame.ActiveDocument();
    if (!doc) return;
    CEmissionDlg dlg(*doc, &frame);
    QObject::connect(&dlg, &CEmissionDlg::RedrawViews, &frame, [doc] { UpdateAllViews(*doc); });
    dlg.DoModal();
}

}  // namespace goniax
