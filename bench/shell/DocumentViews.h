#pragma once

namespace vex {

class CVexDoc;

// Asks every window showing the document to paint itself again.
void UpdateAllViews(CVexDoc& doc);
// Asks only the document's graph views to paint again: what a newly measured point changes.
void RedrawDocumentGraphs(CVexDoc& doc);

}  // namespace vex
