/*
 * Runs the characteristics dialog modally and repaints the document's windows at each RedrawViews
 * signal.
 */
#include "bench/shell/DiodeCommand.h"

#include "bench/dialogs/CDiodeDlg.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexView.h"
#include "bench/shell/DocumentViews.h"

namespace vex {

void RunDiodeDialog(CVexView& view) {
    CVexDoc& doc = *view.GetDocument();
    CDiodeDlg dlg(doc, &view);
    // The captured reference is used only while dlg lives, as the connection ends with it.
    QObject::connect(&dlg, &CDiodeDlg::RedrawViews, &view, [&doc] { UpdateAllViews(doc); });
    dlg.DoModal();
}

}  // namespace vex
