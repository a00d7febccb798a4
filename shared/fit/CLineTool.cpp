/*
 * Finds the angle and intercept of a line through two points, and the point where two lines given
 * by a point and an angle meet. Angles are in radians, and NO_VALUE stands for a result that does
 * not exist.
 */
#include "shared/fit/CLineTool.h"

#include <cmath>

#include "shared/core/NoValue.h"

namespace lab {

CLineTool::CLineTool() : m_pi(4.0f * std::atan(1.0f)) {}

void CLineTool::LineThroughPoints(float x1, float y1, float x2, float y2, float& angle,
                                  float& intercept) const {
    const float dx = x2 - x1;
    if (std::fabs(dx) < 1e-6f && std::fabs(y2 - y1) < 1e-6f) {
        angle = NO_VALUE;
        intercept = NO_VALUE;
        return;
    }
    // A vertical line has no intercept; its angle's sign tells whether the second point lies above
    // the first.
    if (std::fabs(dx) < 1e-6f) {
        intercept = NO_VALUE;
        angle = y2 > y1 ? m_pi / 2.0f : -m_pi / 2.0f;
        return;
    }
    const float slope = (y2 - y1) / dx;
    intercept = y1 - slope * x1;
    // From (0, 1) to (2, 5): slope 2, intercept 1, angle about 1.107.
    angle = std::atan(slope);
}

CLineTool::Direction CLineTool::DirectionOf(float angle) {
    return {std::cos(angle), std::tan(angle)};
}

void CLineTool::IntersectLines(float x1, float y1, float angle1, float x2, float y2, float angle2,
                               float& x, float& y) const {
    IntersectLines(x1, y1, DirectionOf(angle1), x2, y2, DirectionOf(angle2), x, y);
}

void CLineTool::IntersectLines(float x1, float y1, Direction d1, float x2, float y2, Direction d2,
                               float& x, float& y) const {
    const float c1 = d1.cos;
    const float c2 = d2.cos;
    const float t1 = d1.tan;
    const float t2 = d2.tan;
    // A vertical first line has no usable tangent, so its x is put into the second line's
    // equation.
    if (std::fabs(c1) < 1e-5f && std::fabs(c2) > 1e-5f) {
        x = x1;
        y = y2 - t2 * x2 + t2 * x1;
    } else if (std::fabs(c2) < 1e-5f && std::fabs(c1) > 1e-5f) {
        x = x2;
        y = y1 - t1 * x1 + t1 * x2;
    } else if (std::fabs(c1 - c2) < 1e-8f) {
        x = NO_VALUE;
        y = NO_VALUE;
    } else {
        const float b1 = y1 - x1 * t1;
        const float b2 = y2 - x2 * t2;
        // Lines through (0, 0) at slope 1 and (0, 2) at slope 0 have b1 = 0 and b2 = 2, so they
        // meet at (2, 2).
        x = (b2 - b1) / (t1 - t2);
        y = b1 + x * t1;
    }
}

}  // namespace lab
