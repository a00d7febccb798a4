#pragma once

namespace lab {
class DocumentHistory;
}  // namespace lab

namespace vex {

class CVexDoc;

// Asks every window showing the document to paint itself again.
void UpdateAllViews(CVexDoc& doc);
// Tells the document's graph views that a point was measured into table row `row` (none when
// negative): each draws what the point adds.
void RedrawDocumentGraphs(CVexDoc& doc, int row);
// The undo history of the window showing the document; nullptr for a document shown in no
// window.
lab::DocumentHistory* HistoryOf(const CVexDoc& doc);
// Refuses or allows undo and redo in the document's window (while an acquisition measures).
void LockHistory(const CVexDoc& doc, bool locked);

}  // namespace vex
