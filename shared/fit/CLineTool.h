#pragma once

namespace lab {

// Plane geometry on lines given by a point and an angle in radians from the x axis
// (0 = horizontal, pi/2 = vertical upwards). Single precision throughout.
class CLineTool {
public:
    // Cosine and tangent of a line's angle, all that a crossing needs: a caller crossing one
    // line with many others computes them once.
    struct Direction {
        float cos;
        float tan;
    };

    CLineTool();

    float Pi() const { return m_pi; }

    // Angle and y intercept of the line from (x1, y1) to (x2, y2). A vertical line has intercept
    // NO_VALUE and angle +pi/2 or -pi/2 (upwards or downwards); two points closer than 1e-6 on
    // both axes give NO_VALUE for both.
    void LineThroughPoints(float x1, float y1, float x2, float y2, float& angle,
                           float& intercept) const;

    // Crossing of the line through (x1, y1) at angle1 with the line through (x2, y2) at angle2;
    // NO_VALUE for both coordinates when the lines are taken as parallel (equal cosines, which is
    // right when the second line is horizontal or vertical, as every caller passes).
    void IntersectLines(float x1, float y1, float angle1, float x2, float y2, float angle2,
                        float& x, float& y) const;
    void IntersectLines(float x1, float y1, Direction d1, float x2, float y2, Direction d2,
                        float& x, float& y) const;
    static Direction DirectionOf(float angle);

private:
    float m_pi;
};

}  // namespace lab
