#pragma once

#include "shared/ui/QtDrawContext.h"

class QPainter;

namespace lab {
class DrawContext;
}  // namespace lab

namespace goniax {

class CVexDoc;

// View state a drawing pass needs besides the document.
struct PatternDrawOptions {
    float zoomXMin = -1e10f;  // data window, raw table units
    float zoomXMax = 1e10f;
    float zoomYMin = -1e10f;
    float zoomYMax = 1e10f;
    bool cursorHeld = false;  // the view's cursor holds a table point: the mark is blue
};

// One pass of the emission diagram: the curves shown, cartesian when m_shownMask > 0 and polar
// otherwise, the marked point, the picked points and the fits; the engine's geometry is left in
// the document. True when the engine found something to draw.
bool DrawPatternDocument(lab::DrawContext& dc, float unitsPerMm, CVexDoc& doc,
                         const PatternDrawOptions& options);
// The same on a painter, inside the view's own font, pen and text settings.
bool DrawPatternDocument(QPainter& painter, CVexDoc& doc, const lab::PlotMapping& mapping,
                         const PatternDrawOptions& options);

}  // namespace goniax
