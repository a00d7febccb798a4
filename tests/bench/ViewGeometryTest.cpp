#include "bench/shell/ViewGeometry.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

// The state a plot pass leaves for a P=f(Ilaser) graph of 0..100 mA and 0..50 mW.
lab::DrawingState Drawn() {
    lab::DrawingState s;
    s.m_xMin = -40.0f;
    s.m_xMax = 230.0f;
    s.m_yMin = -30.0f;
    s.m_yMax = 165.0f;
    s.m_scaleX = 1.9f;
    s.m_scaleY = 2.375f;
    s.m_originX = 0.0f;
    s.m_originY = 0.0f;
    s.m_unitX = 0.1f;
    s.m_unitY = 0.1f;
    return s;
}

}  // namespace

TEST(ViewGeometryTest, ScaleIsTheSmallerAxisRatio) {
    const lab::DrawingState s;  // 270 x 195 mm
    EXPECT_FLOAT_EQ(ViewScale(s, 800, 577), 577.0f / 195.0f);
    EXPECT_FLOAT_EQ(ViewScale(s, 540, 1000), 2.0f);
}

TEST(ViewGeometryTest, PixelToLogicalAnchorsTheFrameTopLeft) {
    const lab::DrawingState s = Drawn();
    struct Case {
        float px, py, x, y;
    };
    // 540 x 390 pixels: k = 2 on both axes.
    const Case cases[] = {
        {0, 0, -40.0f, 165.0f},
        {540, 390, 230.0f, -30.0f},
        {80, 330, 0.0f, 0.0f},
        {-1, -1, -40.5f, 165.5f},
    };
    for (const Case& c : cases) {
        const PointF l = PixelToLogical(s, 540, 390, c.px, c.py);
        EXPECT_FLOAT_EQ(l.x, c.x);
        EXPECT_FLOAT_EQ(l.y, c.y);
    }
}

TEST(ViewGeometryTest, LogicalAndDataConvertBothWays) {
    const lab::DrawingState s = Drawn();
    const PointF d = LogicalToData(s, {19.0f, 47.5f});
    EXPECT_FLOAT_EQ(d.x, 1.0f);  // 10 mA shown as 1.00 with the 0.1 multiplier
    EXPECT_FLOAT_EQ(d.y, 2.0f);
    const PointF l = DataToLogical(s, d);
    EXPECT_NEAR(l.x, 19.0f, 1e-4);
    EXPECT_NEAR(l.y, 47.5f, 1e-4);
    const PointF raw = DataToRaw(s, d);
    EXPECT_FLOAT_EQ(raw.x, 10.0f);
    EXPECT_FLOAT_EQ(raw.y, 20.0f);
    const PointF back = RawToData(s, raw);
    EXPECT_FLOAT_EQ(back.x, d.x);
    EXPECT_FLOAT_EQ(back.y, d.y);
}

TEST(ViewGeometryTest, OriginShiftsData) {
    lab::DrawingState s;
    s.m_originX = 10.0f;
    s.m_originY = -5.0f;
    s.m_scaleX = 4.0f;
    s.m_scaleY = 2.0f;
    const PointF d = LogicalToData(s, {8.0f, 4.0f});
    EXPECT_FLOAT_EQ(d.x, 12.0f);
    EXPECT_FLOAT_EQ(d.y, -3.0f);
}

TEST(ViewGeometryTest, LogicalToPixelTruncatesTowardZero) {
    const lab::DrawingState s = Drawn();
    struct Case {
        float x, y;
        int16_t px, py;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 80, 330},
        {0.7f, 0.3f, 81, 329},   // 81.4, 329.4
        {-40.2f, 165.2f, 0, 0},  // -0.4 and -0.4 truncate to 0
        {-41.0f, 166.0f, -2, -2},
        {1e10f, -1e10f, 32767, 32767},  // far off the page: held in range
        {-1e10f, 1e10f, -32768, -32768},
    };
    for (const Case& c : cases) {
        const PixelPoint p = LogicalToPixel(s, 540, 390, {c.x, c.y});
        EXPECT_EQ(p.x, c.px) << c.x;
        EXPECT_EQ(p.y, c.py) << c.y;
    }
}

TEST(ViewGeometryTest, MarkAndPickRectangles) {
    EXPECT_EQ(MarkPixelRect({100, 200}), QRect(QPoint(55, 175), QSize(90, 37)));
    EXPECT_EQ(PickPixelRect(QPoint(300, 60)), QRect(QPoint(250, 10), QSize(100, 100)));
}

TEST(ViewGeometryTest, WindowFromCornersIsOrdered) {
    const RawWindow a = WindowFromCorners({5, 7}, {1, 2});
    const RawWindow b = WindowFromCorners({1, 7}, {5, 2});
    for (const RawWindow& w : {a, b}) {
        EXPECT_EQ(w.xMin, 1);
        EXPECT_EQ(w.xMax, 5);
        EXPECT_EQ(w.yMin, 2);
        EXPECT_EQ(w.yMax, 7);
    }
}
