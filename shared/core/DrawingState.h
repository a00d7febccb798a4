#pragma once

namespace lab {

// Geometry the plot engine leaves in a document after each pass, so that views and status panes
// can turn mouse positions back into data values. Both documents derive from it, which gives them
// these members under their own names.
struct DrawingState {
    float m_xMin = -135.0f;  // frame edges on the page, mm
    float m_xMax = 135.0f;
    float m_yMin = -97.5f;
    float m_yMax = 97.5f;
    float m_scaleX = 1.0f;  // mm per data unit
    float m_scaleY = 1.0f;
    float m_originX = 0.0f;  // data value at the axis crossing
    float m_originY = 0.0f;
    float m_unitX = 1.0f;  // power-of-ten axis multipliers
    float m_unitY = 1.0f;
};

}  // namespace lab
