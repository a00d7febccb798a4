#pragma once

// The one conversion from a client pixel of a view to displayed data units, shared by both
// views and both status-bar coordinate panes. All arithmetic is in float, in this order:
//
//     s = min(clientWidth / (m_xMax - m_xMin), clientHeight / (m_yMax - m_yMin))
//     X = px / s + m_xMin,   Y = m_yMax - py / s                      (page millimetres)
//     x = (X / m_scaleX + m_originX) * m_unitX,  y = (Y / m_scaleY + m_originY) * m_unitY
//
// The client size is the view's current one, taken at each call.

#include "shared/core/DrawingState.h"

namespace lab {

struct DataPoint {
    float x = 0.0f;
    float y = 0.0f;
};

DataPoint PixelToData(const DrawingState& state, int clientWidth, int clientHeight, float px,
                      float py);

// Both coordinates are finite numbers. A client area without height or width (a collapsed or
// minimised window) or a drawing state not yet set makes the conversion divide by zero.
bool IsFinite(DataPoint p);

}  // namespace lab
