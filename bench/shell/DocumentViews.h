#pragma once

namespace vex {

class CVexDoc;

// Asks every window showing the document to paint itself again.
void UpdateAllViews(CVexDoc& doc);
// Tells the document's graph views that a point was measured into table row `row` (none when
// negative): each draws what the point adds.
void RedrawDocumentGraphs(CVexDoc& doc, int row);

}  // namespace vex
