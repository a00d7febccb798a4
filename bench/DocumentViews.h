#pragma once

namespace vex {

class CVexDoc;

// Asks every window showing the document to paint itself again.
void RedrawDocumentViews(CVexDoc& doc);

}  // namespace vex
