#pragma once

#include <QRect>

#include "shared/plot/PageMap.h"

namespace vex {

// Pixel area covered by the point mark and its read-out text above it.
QRect MarkPixelRect(lab::PixelPoint p);
// The 100-pixel square repainted around a click that changed the fit selection.
QRect PickPixelRect(QPoint click);

// Data window (raw units) spanned by two corners, whatever their order.
struct RawWindow {
    float xMin;
    float xMax;
    float yMin;
    float yMax;
};
RawWindow WindowFromCorners(lab::PlotPoint a, lab::PlotPoint b);

}  // namespace vex
