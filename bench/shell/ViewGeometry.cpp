/*
 * Computes repaint rectangles in pixels and puts two corners in order.
 */
#include "bench/shell/ViewGeometry.h"

#include <algorithm>

namespace vex {

QRect MarkPixelRect(lab::PixelPoint p) {
    // A mark at (100, 100) covers x from 55 to 144 and y from 75 to 111, with more room above for
    // the text.
    return QRect(p.x - 45, p.y - 25, 90, 37);
}

QRect PickPixelRect(QPoint c) {
    return QRect(c.x() - 50, c.y() - 50, 100, 100);
}

RawWindow WindowFromCorners(lab::PlotPoint a, lab::PlotPoint b) {
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

}  // namespace vex
