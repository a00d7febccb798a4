/*
 * Undoes the page fit, then the drawing's scale, origin and unit, to give the data value under a
 * pixel.
 */
#include "shared/ui/framework/PixelToData.h"

#include <algorithm>
#include <cmath>

namespace lab {

DataPoint PixelToData(const DrawingState& s, int clientWidth, int clientHeight, float px,
                      float py) {
    // The smaller ratio fits both axes: 800 x 600 pixels over a 200 x 100 page give min(4, 6) = 4.
    const float k = std::min(static_cast<float>(clientWidth) / (s.m_xMax - s.m_xMin),
                             static_cast<float>(clientHeight) / (s.m_yMax - s.m_yMin));
    const float pageX = px / k + s.m_xMin;
    // Pixel rows grow downwards, page heights upwards.
    const float pageY = s.m_yMax - py / k;
    return {(pageX / s.m_scaleX + s.m_originX) * s.m_unitX,
            (pageY / s.m_scaleY + s.m_originY) * s.m_unitY};
}

bool IsFinite(DataPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace lab
