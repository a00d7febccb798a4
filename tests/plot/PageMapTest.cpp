/*
 * Checks the conversions between window pixels, page millimetres, raw values and displayed data
 * values. A map is built from a DrawingState, while the window size is passed to each pixel call.
 * One scale for both axes leads from pixels to the page, scale and origin lead on to raw values,
 * and the unit multiplier turns those into data values.
 */
#include "shared/plot/PageMap.h"

#include <gtest/gtest.h>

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

TEST(PageMapTest, ScaleIsTheSmallerAxisRatio) {
    const lab::DrawingState s;  // 270 x 195 mm
    // Height decides here, since 577 / 195 = 2.959 is just below 800 / 270 = 2.963. Taking the
    // smaller ratio keeps the whole frame inside the window.
    EXPECT_FLOAT_EQ(lab::PageMap::From(s).PixelsPerMm(800, 577), 577.0f / 195.0f);
    EXPECT_FLOAT_EQ(lab::PageMap::From(s).PixelsPerMm(540, 1000), 2.0f);
}

TEST(PageMapTest, PixelToPageAnchorsTheFrameTopLeft) {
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
    // Pixel y runs down and page y runs up, so x = xMin + px / k and y = yMax - py / k. Pixel (80,
    // 330) gives -40 + 40 = 0 and 165 - 165 = 0.
    for (const Case& c : cases) {
        const lab::PlotPoint l = lab::PageMap::From(s).PixelToPage(540, 390, c.px, c.py);
        EXPECT_FLOAT_EQ(l.x, c.x);
        EXPECT_FLOAT_EQ(l.y, c.y);
    }
}

TEST(PageMapTest, PageAndDataConvertBothWays) {
    const lab::DrawingState s = Drawn();
    const lab::PageMap map = lab::PageMap::From(s);
    // 19 / 1.9 = 10 raw, times 0.1 = 1; 47.5 / 2.375 = 20 raw, times 0.1 = 2.
    const lab::PlotPoint d = map.PageToData({19.0f, 47.5f});
    EXPECT_FLOAT_EQ(d.x, 1.0f);  // 10 mA shown as 1.00 with the 0.1 multiplier
    EXPECT_FLOAT_EQ(d.y, 2.0f);
    const lab::PlotPoint l = map.DataToPage(d);
    EXPECT_NEAR(l.x, 19.0f, 1e-4);
    EXPECT_NEAR(l.y, 47.5f, 1e-4);
    const lab::PlotPoint raw = map.DataToRaw(d);
    EXPECT_FLOAT_EQ(raw.x, 10.0f);
    EXPECT_FLOAT_EQ(raw.y, 20.0f);
    const lab::PlotPoint back = map.RawToData(raw);
    EXPECT_FLOAT_EQ(back.x, d.x);
    EXPECT_FLOAT_EQ(back.y, d.y);
}

TEST(PageMapTest, OriginShiftsData) {
    lab::DrawingState s;
    s.m_originX = 10.0f;
    s.m_originY = -5.0f;
    s.m_scaleX = 4.0f;
    s.m_scaleY = 2.0f;
    // The origin is added after dividing by the scale: 8 / 4 + 10 = 12 and 4 / 2 - 5 = -3.
    const lab::PlotPoint d = lab::PageMap::From(s).PageToData({8.0f, 4.0f});
    EXPECT_FLOAT_EQ(d.x, 12.0f);
    EXPECT_FLOAT_EQ(d.y, -3.0f);
}

TEST(PageMapTest, PageToPixelTruncatesTowardZero) {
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
        const lab::PixelPoint p = lab::PageMap::From(s).PageToPixel(540, 390, {c.x, c.y});
        EXPECT_EQ(p.x, c.px) << c.x;
        EXPECT_EQ(p.y, c.py) << c.y;
    }
}

// The map a drawing leaves converts a raw value to the same page position as the engine draws
// it, and back through the document's drawing state unchanged.
TEST(PageMapTest, SavedStateGivesTheSameMap) {
    const lab::PageMap map = lab::PageMap::From(Drawn());
    lab::DrawingState saved;
    map.SaveTo(saved);
    const lab::PageMap again = lab::PageMap::From(saved);
    for (const float v : {0.0f, 12.5f, -3.25f, 99.9f}) {
        // Exact equality is meant: a differently ordered formula could round differently and move
        // points against the drawing.
        EXPECT_EQ(again.PageX(v), (v - 0.0f) * 1.9f);
        EXPECT_EQ(again.PageY(v), (v - 0.0f) * 2.375f);
        EXPECT_EQ(again.PageY(static_cast<double>(v)), (static_cast<double>(v) - 0.0f) * 2.375f);
    }
    const lab::PlotPoint page = again.RawToPage({10.0f, 20.0f});
    EXPECT_EQ(page.x, 19.0f);
    EXPECT_EQ(page.y, 47.5f);
    EXPECT_TRUE(lab::IsFinite(again.PixelToData(540, 390, 10, 10)));
    // A window of zero size has a scale of 0, so the conversion yields a non-finite point that
    // callers can detect with IsFinite.
    EXPECT_FALSE(lab::IsFinite(again.PixelToData(0, 0, 10, 10)));
}
