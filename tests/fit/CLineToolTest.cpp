/*
 * Checks the plane geometry of CLineTool: the angle and intercept of a line through two points,
 * and the crossing of two lines given by a point and an angle each. The tables include vertical,
 * coincident and parallel input, where a result that does not exist comes back as NO_VALUE.
 */
#include "shared/fit/CLineTool.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shared/core/NoValue.h"

namespace {

using lab::CLineTool;
using lab::NO_VALUE;

TEST(CLineTool, PiIsFourArctangentsOfOne) {
    EXPECT_FLOAT_EQ(CLineTool().Pi(), 3.14159265f);
}

TEST(CLineTool, LineThroughPoints) {
    const CLineTool tool;
    const float pi = tool.Pi();
    struct Case {
        float x1, y1, x2, y2;
        float angle, intercept;
    };
    // A vertical line has no intercept, and its angle takes its sign from the order of the points.
    // Other lines ignore that order: (0,0) to (-1,1) gives -pi/4, not 3 pi/4. Points only 5e-7
    // apart count as one point and give neither result. For (1,3) and (3,7) the slope is 4 / 2 = 2
    // and the intercept 3 - 2 * 1 = 1.
    const Case cases[] = {
        {0, 0, 0, 1, pi / 2, NO_VALUE},
        {0, 1, 0, 0, -pi / 2, NO_VALUE},
        {1, 1, 1 + 5e-7f, 1 + 5e-7f, NO_VALUE, NO_VALUE},
        {1, 3, 3, 7, std::atan(2.0f), 1.0f},
        {-1, 2, 1, 2, 0.0f, 2.0f},
        {0, 0, -1, 1, -pi / 4, 0.0f},
    };
    for (const Case& c : cases) {
        float angle = 0, intercept = 0;
        tool.LineThroughPoints(c.x1, c.y1, c.x2, c.y2, angle, intercept);
        EXPECT_FLOAT_EQ(angle, c.angle) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_FLOAT_EQ(intercept, c.intercept) << c.x1 << "," << c.y1;
    }
}

TEST(CLineTool, IntersectLines) {
    const CLineTool tool;
    const float vertical = tool.Pi() / 2;
    const float slope2 = std::atan(2.0f);
    struct Case {
        const char* what;
        float x1, y1, a1, x2, y2, a2;
        float x, y;
    };
    // The two slopes are y = 1 + x and y = 4 - x / 2, which meet at x = 2, y = 3. The angle
    // 1.570795 is about 1.3e-6 short of pi/2 and must still give the vertical's crossing.
    const Case cases[] = {
        {"slope 2 with vertical", 0, 0, slope2, 3, 0, vertical, 3, 6},
        {"slope 2 with horizontal", 0, 0, slope2, 0, 4, 0, 2, 4},
        {"vertical first", 3, 0, vertical, 0, 0, slope2, 3, 6},
        {"vertical as drawn by the plot", 0, 0, slope2, 3, 0, 1.570795f, 3, 6},
        {"two horizontals", 0, 1, 0, 0, 4, 0, NO_VALUE, NO_VALUE},
        {"two verticals", 1, 0, vertical, 4, 0, vertical, NO_VALUE, NO_VALUE},
        {"two slopes", 0, 1, std::atan(1.0f), 0, 4, std::atan(-0.5f), 2, 3},
    };
    for (const Case& c : cases) {
        float x = 0, y = 0;
        tool.IntersectLines(c.x1, c.y1, c.a1, c.x2, c.y2, c.a2, x, y);
        float xd = 0, yd = 0;
        // The overload taking precomputed directions must agree exactly with the one taking
        // angles, so this pair is compared without a tolerance.
        tool.IntersectLines(c.x1, c.y1, CLineTool::DirectionOf(c.a1), c.x2, c.y2,
                            CLineTool::DirectionOf(c.a2), xd, yd);
        EXPECT_EQ(xd, x) << c.what;
        EXPECT_EQ(yd, y) << c.what;
        if (c.x == NO_VALUE) {
            EXPECT_EQ(x, NO_VALUE) << c.what;
            EXPECT_EQ(y, NO_VALUE) << c.what;
        } else {
            EXPECT_NEAR(x, c.x, 1e-4) << c.what;
            EXPECT_NEAR(y, c.y, 1e-4) << c.what;
        }
    }
}

}  // namespace
