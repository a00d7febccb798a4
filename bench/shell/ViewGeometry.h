#pragma once

#include <QRect>

#include <cstdint>

#include "shared/core/DrawingState.h"

namespace vex {

// A pair of floats in one of the view's coordinate systems: logical millimetres (y up), display
// units (table value times the axis multiplier) or raw table values.
struct PointF {
    float x = 0.0f;
    float y = 0.0f;
};

struct PixelPoint {
    int16_t x = 0;
    int16_t y = 0;
};

// Pixels per logical millimetre of a client area showing the drawing's frame: the smaller of the
// two axes' ratios, so the whole frame fits and the drawing stays undistorted.
float ViewScale(const lab::DrawingState& s, int clientWidth, int clientHeight);

// Client pixel (y down, origin top left) to logical millimetres (y up).
PointF PixelToLogical(const lab::DrawingState& s, int clientWidth, int clientHeight, float px,
                      float py);
// Logical millimetres to display units.
PointF LogicalToData(const lab::DrawingState& s, PointF logical);
// Display units to raw table values and back.
PointF DataToRaw(const lab::DrawingState& s, PointF data);
PointF RawToData(const lab::DrawingState& s, PointF raw);
// Display units to logical millimetres.
PointF DataToLogical(const lab::DrawingState& s, PointF data);
// Logical millimetres to client pixels, each coordinate truncated toward zero (and kept within
// the 16-bit range, so a point far off the page cannot overflow).
PixelPoint LogicalToPixel(const lab::DrawingState& s, int clientWidth, int clientHeight,
                          PointF logical);

// Pixel area covered by the point mark and its read-out text above it.
QRect MarkPixelRect(PixelPoint p);
// The 100-pixel square repainted around a click that changed the fit selection.
QRect PickPixelRect(QPoint click);

// Data window (raw units) spanned by two corners, whatever their order.
struct RawWindow {
    float xMin;
    float xMax;
    float yMin;
    float yMax;
};
RawWindow WindowFromCorners(PointF a, PointF b);

}  // namespace vex
