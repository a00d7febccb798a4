#pragma once

#include "shared/plot/CPlot.h"

namespace goniax {

class CVexDoc;

// When the document asks for them, a mark at each half-intensity angle of every shown curve:
// a vertical line on the cartesian graph, a radius out to the curve's peak on the polar
// diagram (radiansPerUnit as the diagram was drawn with).
void DrawHalfLevelMarks(lab::CPlot& plot, lab::DrawContext& dc, const CVexDoc& doc, bool polar,
                        float radiansPerUnit);

}  // namespace goniax
