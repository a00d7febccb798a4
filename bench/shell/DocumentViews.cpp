/*
 * Reaches a document's widgets and undo history through the frame pointer in its window state.
 * While that pointer is null, the functions do nothing or return null.
 */
#include "bench/shell/DocumentViews.h"

#include <QWidget>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexView.h"
#include "shared/ui/shell/DocumentChild.h"

namespace vex {

void UpdateAllViews(CVexDoc& doc) {
    if (!doc.m_window.m_pFrame) return;
    doc.m_window.m_pFrame->update();
    // update() only queues a paint event, and Qt merges those waiting, so several calls in a row
    // cost one repaint.
    for (QWidget* child : doc.m_window.m_pFrame->findChildren<QWidget*>()) child->update();
}

void RedrawDocumentGraphs(CVexDoc& doc, int row) {
    if (!doc.m_window.m_pFrame) return;
    for (CVexView* view : doc.m_window.m_pFrame->findChildren<CVexView*>()) {
        if (row >= 0)
            view->OnPointAdded(row);
        else
            view->update();
    }
}

lab::DocumentHistory* HistoryOf(const CVexDoc& doc) {
    // The cast gives null both for a null frame and for one that is not a DocumentChild.
    auto* child = qobject_cast<lab::DocumentChild*>(doc.m_window.m_pFrame);
    return child ? child->History() : nullptr;
}

void LockHistory(const CVexDoc& doc, bool locked) {
    if (lab::DocumentHistory* history = HistoryOf(doc)) history->SetLocked(locked);
}

}  // namespace vex
