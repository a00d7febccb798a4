#pragma once

#include "bench/document/CVexDoc.h"
#include "shared/plot/CPlot.h"

namespace vex {

// Drawn on the P=f(Ilaser) graph of a document whose construction lines are asked for: for every
// shown series that lases, the line fitted below the break, the lasing line down to P = 0 and
// a vertical mark at the threshold of the chosen method.
void DrawDiodeConstruction(lab::CPlot& plot, lab::DrawContext& dc, const CVexDoc& doc);

}  // namespace vex
