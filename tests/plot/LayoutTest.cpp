#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "shared/plot/PlotLayout.h"
#include "shared/plot/TickLabels.h"

namespace {

using lab::CartesianLayout;
using lab::CartesianOptions;
using lab::DataExtent;

CartesianOptions BenchFrame() {
    CartesianOptions o;
    o.width = 270;
    o.height = 195;
    return o;
}

std::vector<std::string> Texts(const lab::AxisTicks& axis) {
    std::vector<std::string> out;
    for (const lab::Tick& t : axis.ticks) out.push_back(t.text);
    return out;
}

TEST(LayoutTest, PowerCurrentGraphIsComputedBeforeDrawing) {
    const CartesianLayout l = lab::ComputeCartesianLayout({0, 100, 0, 50}, BenchFrame());
    EXPECT_FLOAT_EQ(l.scaleX, 1.9f);
    EXPECT_FLOAT_EQ(l.scaleY, 2.375f);
    EXPECT_FLOAT_EQ(l.stepX, 10.0f);
    EXPECT_FLOAT_EQ(l.stepY, 5.0f);
    EXPECT_EQ(l.unitX, 0.099999994f);
    EXPECT_EQ(l.unitY, 0.099999994f);
    EXPECT_EQ(l.originX, 0.0f);
    EXPECT_EQ(l.originY, 0.0f);
    EXPECT_EQ(l.frame.xMin, -40.0f);
    EXPECT_EQ(l.frame.xMax, 230.0f);
    EXPECT_EQ(l.frame.yMin, -30.0f);
    EXPECT_EQ(l.frame.yMax, 165.0f);
    // The box ends on the outermost ticks at least 5 mm inside the frame.
    EXPECT_FLOAT_EQ(l.box.right, 209.0f);
    EXPECT_FLOAT_EQ(l.box.left, -19.0f);
    EXPECT_FLOAT_EQ(l.box.top, 154.375f);
    EXPECT_FLOAT_EQ(l.box.bottom, -23.75f);
    const std::vector<std::string> x = {"1.00", "2.00", "3.00", "4.00",  "5.00",  "6.00",
                                        "7.00", "8.00", "9.00", "10.00", "11.00", "-1.00"};
    EXPECT_EQ(Texts(l.xTicks), x);
    ASSERT_EQ(l.yTicks.ticks.size(), 16u);
    EXPECT_EQ(l.yTicks.ticks[0].text, "0.00");
    EXPECT_EQ(l.yTicks.ticks[0].pos, 0.0f);
    EXPECT_EQ(l.yTicks.ticks[1].text, "0.50");
    EXPECT_FLOAT_EQ(l.yTicks.ticks[1].pos, 11.875f);
    EXPECT_EQ(l.yTicks.ticks.back().text, "-1.00");
    EXPECT_EQ(l.yTicks.decimals, 2);
}

// The crossing is what repeated float additions of the step reach, however many it takes.
// Expected values come from a float32 emulation of the walk (each sum rounded to float).
TEST(LayoutTest, AxisCrossingIsTheWalkedFloatSum) {
    struct Case {
        const char* what;
        float yLo, yHi;
        float originY;
        float stepY;
        float curveMm;  // page height of yLo
    };
    const Case cases[] = {
        {"timed run flat at 400 mA", 400, 400, 399.98992919921875f, 0.0025f, 59.73704147338867f},
        {"span 1.0 to 1.00009", 1.0f, 1.0000900030136108f, 0.9999988079071045f, 1e-5f,
         1.572847604751587f},
        {"flat at 60 mA", 60, 60, 59.989349365234375f, 0.0025f, -1},
    };
    for (const Case& c : cases) {
        const CartesianLayout l = lab::ComputeCartesianLayout({0, 200, c.yLo, c.yHi}, BenchFrame());
        EXPECT_FLOAT_EQ(l.stepY, c.stepY) << c.what;
        EXPECT_EQ(l.originY, c.originY) << c.what;
        EXPECT_EQ(l.frame.yMin, -30.0f) << c.what;
        if (c.curveMm > 0) {
            EXPECT_EQ((c.yLo - l.originY) * l.scaleY, c.curveMm) << c.what;
        }
    }
    // Data ten steps from zero and on negative values: the walk is short and exact enough.
    const CartesianLayout near = lab::ComputeCartesianLayout({10, 35, -35, -10}, BenchFrame());
    EXPECT_EQ(near.originX, 9.999999f);
    EXPECT_EQ(near.originY, -34.999996f);
}

TEST(LayoutTest, WalkFarFromZeroEndsWhereTheSumStalls) {
    const CartesianLayout l =
        lab::ComputeCartesianLayout({1e9f, 1e9f + 640, -3e9f, -3e9f + 640}, BenchFrame());
    // Below the data on y the sum stopped moving before reaching it.
    EXPECT_GT(l.originY, -3e9f);
    EXPECT_LT(l.originY, -1e9f);
    EXPECT_EQ(l.frame.yMin, -30.0f);
    // On x the additions still move the sum near 1e9 and the walk reaches the data.
    EXPECT_LT(l.originX, 1e9f);
    EXPECT_GE(l.originX, 1e9f - 200);
}

// Labels of near-constant axes get the fewest decimals that set every label apart; other axes
// keep "%1.2f". Expected values come from a float32 emulation of the layout walks that tries
// 2, 3, ... decimals until no two labels of different values print alike.
TEST(LayoutTest, TickLabelsOfAnAxisReadDifferently) {
    struct Case {
        const char* what;
        float yLo, yHi;
        int decimals;
        const char* first;  // label at the crossing
    };
    const Case cases[] = {
        {"flat at 60 mA", 60, 60, 4, "5.9989"},
        {"30.0 to 30.39 mA", 30.0f, 30.39f, 3, "3.000"},
        {"1.0 to 1.00009", 1.0f, 1.0000900030136108f, 5, "1.00000"},
        {"0 to 50", 0, 50, 2, "0.00"},
        {"1.412 to 1.41785", 1.412f, 1.41785f, 4, "1.4120"},
    };
    for (const Case& c : cases) {
        const CartesianLayout l = lab::ComputeCartesianLayout({0, 200, c.yLo, c.yHi}, BenchFrame());
        const std::vector<std::string> texts = Texts(l.yTicks);
        ASSERT_GE(texts.size(), 5u) << c.what;
        EXPECT_EQ(l.yTicks.decimals, c.decimals) << c.what;
        EXPECT_EQ(texts.front(), c.first) << c.what;
        EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size()) << c.what;
    }
}

TEST(LayoutTest, LabelDecimalsAreTheFewestThatSeparate) {
    struct Case {
        lab::TickRuns runs;
        int decimals;
    };
    const Case cases[] = {
        {{{1.0f, 1.5f, 2.0f}, {0.5f}}, 2},    // already distinct
        {{{6.0f, 6.0004f, 6.0008f}, {}}, 4},  // 6.0004 and 6.0008 need 4
        {{{3.03f, 3.034f}, {3.026f}}, 3},     // neighbours across the crossing
        {{{0.25f, 0.5f}, {0.25f, 0.5f}}, 2},  // mirrored radii read alike on purpose
        {{{7.0f, 7.0f, 7.0f}, {}}, 2},        // equal values cannot be separated
        {{{1.0f, 1.0000001f}, {}}, 7},
    };
    for (const Case& c : cases) EXPECT_EQ(lab::LabelDecimals(c.runs), c.decimals);
    EXPECT_EQ(lab::LabelText(2.5f, 2), "2.50");
    EXPECT_EQ(lab::LabelText(-0.00025f, 5), "-0.00025");
}

// The example diagram of a cos^m lobe from -30 to +30 degrees, and zoomed views of lobes.
TEST(LayoutTest, PolarDiagramIsComputedBeforeDrawing) {
    const lab::PolarLayout l = lab::ComputePolarLayout({43.3f, 100, -26.3f, 26.3f}, 280, 195);
    EXPECT_EQ(l.step, 10.0f);
    EXPECT_EQ(l.originX, 40.0f);
    EXPECT_EQ(l.originY, 0.0f);
    EXPECT_EQ(l.unit, 0.0099999998f);
    EXPECT_NEAR(l.scale, 2.666, 0.001);
    EXPECT_EQ(l.frame.xMin, -30.0f);
    EXPECT_EQ(l.frame.xMax, 250.0f);
    EXPECT_NEAR(l.frame.yMin, -97.5, 0.01);
    EXPECT_NEAR(l.frame.yMax, 97.5, 0.01);
    EXPECT_NEAR(l.centreX, -106.6, 0.1);
    EXPECT_FALSE(l.xLabelled);
    ASSERT_TRUE(l.yLabelled);
    const std::vector<std::string> y = {"0.00", "0.10", "0.20", "0.30", "0.10", "0.20", "0.30"};
    EXPECT_EQ(Texts(l.yTicks), y);
    EXPECT_FLOAT_EQ(l.radii.back(), 50 * l.scale);
}

TEST(LayoutTest, ZoomedPolarDiagramKeepsItsCircles) {
    struct Case {
        const char* what;
        DataExtent extent;
    };
    const Case cases[] = {
        {"lobe tip", {90, 100, -5, 5}},
        {"upper flank", {60, 80, 20, 40}},
        {"whole lobe", {0, 100, -50, 50}},
    };
    for (const Case& c : cases) {
        const lab::PolarLayout l = lab::ComputePolarLayout(c.extent, 280, 195);
        const lab::AxisBox& b = l.box;
        // Distances from the centre to the nearest and farthest point of the axis box.
        const double dx = std::max({b.left - l.centreX, 0.0f, l.centreX - b.right});
        const double dy = std::max({b.bottom - l.centreY, 0.0f, l.centreY - b.top});
        const double nearest = std::hypot(dx, dy);
        const double farthest =
            std::hypot(std::max(std::fabs(b.left - l.centreX), std::fabs(b.right - l.centreX)),
                       std::max(std::fabs(b.bottom - l.centreY), std::fabs(b.top - l.centreY)));
        int crossing = 0;
        for (float r : l.radii) crossing += nearest < r && r < farthest;
        // One circle per step across the box, give or take the ends.
        const double expected = (farthest - nearest) / l.spacing;
        EXPECT_GE(crossing, expected - 2) << c.what;
        EXPECT_GE(crossing, 2) << c.what;
    }
}

}  // namespace
