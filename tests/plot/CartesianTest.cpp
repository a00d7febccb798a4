/*
 * Draws cartesian graphs with CPlot into a recording context and checks the texts, segments and
 * rectangles that come out. Fixture tables supply the points, the draw call fills the recording,
 * and a SaveState call after it copies scales, label multipliers, axis crossing and frame edges
 * into the document, where the tests read them. Recorded coordinates are hundredths of a
 * millimetre, while the saved frame edges are millimetres. Expected scales come from the drawable
 * length divided by the data extent, times 0.95, unless equal scales are asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "shared/core/Clock.h"
#include "shared/core/FrenchDate.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/RecordingDrawContext.h"
#include "tests/plot/PlotFixtures.h"

namespace {

using lab::CPlot;
using Kind = lab::RecordingDrawContext::Kind;
using Op = lab::RecordingDrawContext::Op;

// Spreads n points evenly over a straight line, both ends included: Linear(0, 100, 0, 50, 11)
// steps by 10 in x and 5 in y. With n = 1 the division is 0/0 and the point becomes NaN, so a
// usable line needs n >= 2.
std::vector<std::pair<float, float>> Linear(float x0, float x1, float y0, float y1, int n) {
    std::vector<std::pair<float, float>> out;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        out.emplace_back(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
    }
    return out;
}

// A bench document with the three P=f(Ilaser) curves defined and only series 1 filled.
struct BenchCase {
    labtest::TableDocument doc{50, 12, 270, 195};
    labtest::TableGraphs graphs{50};
    lab::RecordingDrawContext dc;

    BenchCase() {
        // The document points at the graphs member beside it, so a BenchCase has to stay where it
        // was built; a copy would still point into the original.
        doc.m_graphs = &graphs;
        // Curve c takes x from column 3c and y from column 3c + 2, giving the pairs 0/2, 3/5 and
        // 6/8. Filling columns 0 and 2 therefore feeds series 1 alone.
        for (int c = 0; c < 3; ++c) graphs.Define(0, c, 3 * c, "Ilaser(mA)", 3 * c + 2, "P(mW)");
    }
    int16_t Draw(CPlot& plot) { return plot.DrawCartesian(0, "BANC DE TEST LASER: P=f(Ilaser)"); }
    // Returns a copy of the state that SaveState wrote. The plot is gone afterwards, but the
    // recording stays in dc for queries. A failing draw is reported with EXPECT, as ASSERT needs a
    // function returning void, so the caller carries on with the state it gets.
    lab::DrawingState DrawAndSave() {
        CPlot plot(dc, doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
        EXPECT_EQ(Draw(plot), 0);
        plot.SaveState();
        return doc.m_state;
    }
    std::vector<Op> Segments(lab::Rgb colour) const {
        std::vector<Op> out;
        // Curves are picked by colour and pen width 48 together; the frame lines use width 20 and
        // so are not counted.
        for (const Op& op : dc.OfKind(Kind::Segment))
            if (op.pen.colour == colour && op.pen.width == 48) out.push_back(op);
        return out;
    }
};

TEST(CartesianTest, PowerCurrentGraphLayout) {
    // Holds the time still, so the date drawn on the graph equals the one computed from WallTime
    // below.
    lab::ManualClock clock;
    lab::ScopedClock scoped(clock);
    BenchCase c;
    c.doc.m_number = 3;
    c.doc.Fill(0, 2, Linear(0, 100, 0, 50, 11));
    const lab::DrawingState s = c.DrawAndSave();

    // The drawable area is 200 x 125 mm: 200 / 100 * 0.95 = 1.9 mm per mA and 125 / 50 * 0.95 =
    // 2.375 mm per mW.
    EXPECT_FLOAT_EQ(s.m_scaleX, 1.9f);
    EXPECT_FLOAT_EQ(s.m_scaleY, 2.375f);
    // Compared exactly: this is the float just below 0.1f, so 0.1f itself would fail. Labels show
    // the data value times this multiplier, 10 mA reading 1.00.
    EXPECT_EQ(s.m_unitX, 0.099999994f);
    EXPECT_EQ(s.m_unitY, 0.099999994f);
    EXPECT_EQ(s.m_originX, 0.0f);
    EXPECT_EQ(s.m_originY, 0.0f);
    EXPECT_EQ(s.m_xMin, -40.0f);
    EXPECT_EQ(s.m_xMax, 230.0f);
    EXPECT_EQ(s.m_yMin, -30.0f);
    EXPECT_EQ(s.m_yMax, 165.0f);

    const Op* scaleLine = c.dc.FindText("Echx:1.90e+000 / Echy:2.38e+000");
    ASSERT_NE(scaleLine, nullptr);
    EXPECT_EQ(scaleLine->align, lab::ALIGN_LEFT | lab::ALIGN_BASELINE);
    EXPECT_EQ(scaleLine->originX, -4000);
    EXPECT_EQ(scaleLine->originY, 16500);

    // x labels hang under the axis, none at the crossing; y labels include it.
    std::vector<std::string> xLabels, yLabels;
    for (const Op& op : c.dc.OfKind(Kind::Text)) {
        if (op.align == (lab::ALIGN_CENTRE | lab::ALIGN_TOP) && op.y0 == -250)
            xLabels.push_back(op.text);
        if (op.align == (lab::ALIGN_RIGHT | lab::ALIGN_TOP) && op.x0 == -200)
            yLabels.push_back(op.text);
    }
    // The order is that of drawing: from the crossing to the right first, then to the left. Labels
    // are 10 mA apart, so 1.00 belongs to 19 mm and 11.00 to 209 mm.
    const std::vector<std::string> expectedX = {"1.00", "2.00", "3.00", "4.00",  "5.00",  "6.00",
                                                "7.00", "8.00", "9.00", "10.00", "11.00", "-1.00"};
    EXPECT_EQ(xLabels, expectedX);
    ASSERT_GE(yLabels.size(), 3u);
    EXPECT_EQ(yLabels[0], "0.00");
    EXPECT_EQ(yLabels[1], "0.50");
    EXPECT_EQ(yLabels[2], "1.00");
    // Going down comes last, in the same 5 mW steps. The labels end at -10 (-23.75 mm), since -15
    // would lie at -35.6 mm, below the frame edge at -30 mm.
    EXPECT_EQ(yLabels.back(), "-1.00");

    // The exponent undoes the multiplier: 1.00 under *1e+001 means 10. The x names appear for the
    // two curves without data as well.
    for (const char* name : {"(0) Ilaser(mA)*1e+001", "(1) Ilaser(mA)*1e+001",
                             "(2) Ilaser(mA)*1e+001", "(0) P(mW)*1e+001"})
        EXPECT_NE(c.dc.FindText(name), nullptr) << name;
    const Op* title = c.dc.FindText("BANC DE TEST LASER: P=f(Ilaser)");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textColour, lab::RGB_BLACK);
    EXPECT_EQ(c.dc.FindText("(1) Ilaser(mA)*1e+001")->textColour, (lab::Rgb{0, 128, 0}));

    const Op* owner = c.dc.FindText("(3) Vexlab");
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->font.height, 360);
    EXPECT_EQ(owner->textColour, lab::RGB_BLUE);
    const Op* date = c.dc.FindText(lab::FrenchDateText(clock.WallTime()));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->align, lab::ALIGN_RIGHT | lab::ALIGN_TOP);
    EXPECT_EQ(date->x0, 22900);

    // Ten segments of series 1 in red; the empty series draw nothing.
    EXPECT_EQ(c.Segments({255, 0, 0}).size(), 10u);
    EXPECT_TRUE(c.Segments({0, 128, 0}).empty());
}

TEST(CartesianTest, BenchFrameIsFourLinesAndPatternFrameABox) {
    BenchCase c;
    c.doc.Fill(0, 2, Linear(0, 100, 0, 50, 11));
    c.DrawAndSave();
    EXPECT_TRUE(c.dc.OfKind(Kind::Rectangle).empty());
    int frameLines = 0;
    // Finds the left side by x = -4000 at both ends and the top side by y = 16500 at both ends;
    // the expected 2 stands for these two sides.
    for (const Op& op : c.dc.OfKind(Kind::Segment))
        if (op.pen.width == 20 &&
            ((op.x0 == -4000 && op.x1 == -4000) || (op.y0 == 16500 && op.y1 == 16500)))
            ++frameLines;
    EXPECT_EQ(frameLines, 2);

    labtest::TableDocument doc(500, 10, 280, 195);
    doc.Fill(0, 1, Linear(0, 100, 0, 50, 11));
    lab::RecordingDrawContext dc;
    CPlot plot(dc, doc, lab::PATTERN_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    plot.SetTitle("DIAGRAMME D'EMISSION");
    plot.SetXColumn(0, 0, "[1] a(°)");
    plot.SetYColumn(0, 1, "[1] (?)");
    ASSERT_EQ(plot.DrawCartesian(), 0);
    const auto boxes = dc.OfKind(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].x0, -4000);
    EXPECT_EQ(boxes[0].x1, 24000);
    EXPECT_NE(dc.FindText("Vexlab"), nullptr);
    EXPECT_NE(dc.FindText("[1] a(°)*1e+001"), nullptr);
}

// The scale is given before the factor 0.95 because the left edge follows from that value: for
// data from -3 to 7 it is 200 / 10 = 20, and the edge moves to -40 - 3 * 20 = -100 mm.
struct CrossingCase {
    float lo, hi;
    float origin, xMin, scaleBeforeShrink;
};

class CrossingTest : public testing::TestWithParam<CrossingCase> {};

// With zero outside the data, the y axis crosses near the lower end of the data and the left edge
// stays at -40 mm. With zero inside, the crossing is 0 and the edge moves left to make room for
// the negative part.
TEST_P(CrossingTest, AxisCrossingAndLeftEdge) {
    const CrossingCase k = GetParam();
    BenchCase c;
    c.doc.Fill(0, 2, Linear(k.lo, k.hi, 1, 2, 6));
    const lab::DrawingState s = c.DrawAndSave();
    EXPECT_EQ(s.m_originX, k.origin);
    EXPECT_FLOAT_EQ(s.m_xMin, k.xMin);
    EXPECT_FLOAT_EQ(s.m_scaleX, static_cast<float>(k.scaleBeforeShrink * 0.95));
}

INSTANTIATE_TEST_SUITE_P(Examples, CrossingTest,
                         testing::Values(CrossingCase{10, 35, 9.999999f, -40, 8},
                                         CrossingCase{-35, -10, -34.999996f, -40, 8},
                                         CrossingCase{-3, 7, 0, -100, 20}));

TEST(CartesianTest, CrossingBelowTenIsAFloatSum) {
    BenchCase c;
    // The crossing is reached by summing float steps, so it ends slightly under 10; code that
    // compares it with a round number must allow for that.
    c.doc.Fill(0, 2, Linear(10, 35, 1, 2, 6));
    const lab::DrawingState s = c.DrawAndSave();
    EXPECT_LT(s.m_originX, 10.0f);
    EXPECT_GT(s.m_originX, 9.9999f);
}

// A slow drift of power over time: the y step follows the scale (ten times the first power of
// ten worth more than 1 mm, halved for five intervals), finer than the two decimals of the
// labels, so neighbouring labels may read alike.
TEST(CartesianTest, SmallPowerSpanKeepsTheFineStepWithDistinctLabels) {
    BenchCase c;
    c.graphs.Define(3, 0, 9, "t(s)", 11, "P(mW)");
    // The span is only 0.00585 mW, so the y scale is 125 / 0.00585 * 0.95, about 20300 mm per mW.
    // There 0.0001 is worth 2 mm, ten times that is 0.001, and half of it is the 0.0005 step
    // expected below, about 10 mm on paper.
    c.doc.Fill(9, 11, Linear(0, 390, 1.412f, 1.41785f, 40));
    CPlot plot(c.dc, c.doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    ASSERT_EQ(plot.DrawCartesian(3, "PELTIER OFF: P=f(t)"), 0);
    plot.SaveState();
    const lab::DrawingState& s = c.doc.m_state;
    EXPECT_EQ(s.m_unitY, 0.99999994f);
    EXPECT_NEAR(s.m_originY, 1.4115, 6e-4);
    EXPECT_EQ(s.m_yMin, -30.0f);

    std::vector<const Op*> yLabels;
    for (const Op& op : c.dc.Ops())
        if (op.kind == Kind::Text && op.align == (lab::ALIGN_RIGHT | lab::ALIGN_TOP) &&
            op.x0 == -200)
            yLabels.push_back(&op);
    ASSERT_GE(yLabels.size(), 15u);
    const double spacingMm = (yLabels[1]->y0 - yLabels[0]->y0) / 100.0;
    EXPECT_NEAR(spacingMm / s.m_scaleY, 0.0005, 0.00001);
    // "%1.2f" would print 1.41 and 1.42 only; four decimals set every label apart.
    EXPECT_EQ(yLabels[0]->text, "1.4120");
    EXPECT_EQ(yLabels[1]->text, "1.4125");
    for (std::size_t i = 1; i < yLabels.size(); ++i)
        EXPECT_NE(yLabels[i - 1]->text, yLabels[i]->text) << i;
}

struct MultiplierCase {
    float hi;
    float unit;
    const char* nameSuffix;
    // Null skips the search for the label.
    const char* labelAtTop;  // label of the largest data value, on both axes
};

class MultiplierTest : public testing::TestWithParam<MultiplierCase> {};

// Both axes get the same data and must choose the same multiplier. Multiplier and suffix are
// inverse: for data up to 1, labels are multiplied by about 10 and the name says *1e-001.
TEST_P(MultiplierTest, LabelsAndNames) {
    const MultiplierCase k = GetParam();
    BenchCase c;
    c.doc.Fill(0, 2, Linear(0, k.hi, 0, k.hi, 11));
    const lab::DrawingState s = c.DrawAndSave();
    EXPECT_EQ(s.m_unitX, k.unit);
    EXPECT_EQ(s.m_unitY, k.unit);
    EXPECT_NE(c.dc.FindText(std::string("(0) Ilaser(mA)") + k.nameSuffix), nullptr);
    EXPECT_NE(c.dc.FindText(std::string("(0) P(mW)") + k.nameSuffix), nullptr);
    if (k.labelAtTop) {
        // For hi = 1 the scales are 190 and 118.75, so the label is sought at x = 19000 and y =
        // 12075. The y text sits 2 mm above its value, and the tolerance of 1 absorbs the cut to
        // whole units.
        const int xAt = static_cast<int>(s.m_scaleX * k.hi * 100);
        const int yAt = static_cast<int>((s.m_scaleY * k.hi + 2) * 100);
        bool onX = false, onY = false;
        for (const Op& op : c.dc.OfKind(Kind::Text)) {
            if (op.text != k.labelAtTop) continue;
            onX = onX || (op.y0 == -250 && std::abs(op.x0 - xAt) <= 1);
            onY = onY || (op.x0 == -200 && std::abs(op.y0 - yAt) <= 1);
        }
        EXPECT_TRUE(onX);
        EXPECT_TRUE(onY);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, MultiplierTest,
                         testing::Values(MultiplierCase{0.004f, 999.99994f, "*1e-003", nullptr},
                                         MultiplierCase{1.0f, 9.999999f, "*1e-001", "10.00"},
                                         MultiplierCase{100.0f, 0.099999994f, "*1e+001", nullptr}));

TEST(CartesianTest, DataFarFromZeroEndsTheWalk) {
    BenchCase c;
    // Neighbouring floats are 64 apart near 1e9 and 256 apart near 3e9. Adding a step smaller than
    // half that spacing changes nothing, so a walk that simply waited to reach the data could run
    // forever. The x walk still arrives, less than one spacing of labels short of the data.
    c.doc.Fill(0, 2, Linear(1e9f, 1e9f + 640, -3e9f, -3e9f + 640, 11));
    const lab::DrawingState s = c.DrawAndSave();
    EXPECT_LT(s.m_originX, 1e9f);
    EXPECT_GE(s.m_originX, 1e9f - 100);
    // On y the float walk stalls before it reaches the data, which then lie off the page.
    EXPECT_GT(s.m_originY, -3e9f);
    EXPECT_LT(s.m_originY, -1e9f);
    EXPECT_EQ(s.m_xMin, -40.0f);
    EXPECT_TRUE(c.Segments({255, 0, 0}).empty());
}

TEST(CartesianTest, DegenerateExtentIsWidened) {
    BenchCase c;
    // All y values are 5, an extent of zero that would make the scale a division by zero. Widening
    // by 0.01 on each side gives 125 / 0.02 * 0.95, about 5937 mm per mW.
    c.doc.Fill(0, 2, Linear(0, 100, 5, 5, 11));
    const lab::DrawingState s = c.DrawAndSave();
    const float hi = static_cast<float>(5.0f + 0.01), lo = static_cast<float>(5.0f - 0.01);
    EXPECT_FLOAT_EQ(s.m_scaleY, static_cast<float>(125 / (hi - lo) * 0.95));
    EXPECT_EQ(c.Segments({255, 0, 0}).size(), 10u);
}

TEST(CartesianTest, NothingToDrawTouchesNothing) {
    BenchCase c;
    c.doc.Cell(0, 0) = 1;  // one point in series 1, one in series 2
    c.doc.Cell(0, 2) = 1;
    c.doc.Cell(3, 3) = 2;
    c.doc.Cell(3, 5) = 2;
    // Old values that SaveState has to overwrite. After a draw that returned 1 the plot still has
    // scale 1, multiplier 1 and a frame centred on the origin: -270 / 2 = -135 and 195 / 2 = 97.5.
    c.doc.m_state.m_scaleX = 7;
    c.doc.m_state.m_unitY = 0.01f;
    c.doc.m_state.m_originX = 3;
    CPlot plot(c.dc, c.doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    EXPECT_EQ(c.Draw(plot), 1);
    EXPECT_EQ(c.dc.SettingChanges(), 0);
    EXPECT_TRUE(c.dc.Ops().empty());
    plot.SaveState();
    EXPECT_EQ(c.doc.m_state.m_scaleX, 1.0f);
    EXPECT_EQ(c.doc.m_state.m_unitY, 1.0f);
    EXPECT_EQ(c.doc.m_state.m_originX, 0.0f);
    EXPECT_EQ(c.doc.m_state.m_xMin, -135.0f);
    EXPECT_EQ(c.doc.m_state.m_yMax, 97.5f);
}

TEST(CartesianTest, SaveStateWithoutRowsLeavesDocument) {
    BenchCase c;
    c.doc.Fill(0, 2, Linear(0, 100, 0, 50, 11));
    // With no rows SaveState writes nothing, unlike the failed draw above, after which the state
    // was reset.
    c.doc.m_rowCount = 0;
    c.doc.m_state.m_scaleX = 7;
    CPlot plot(c.dc, c.doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    plot.SaveState();
    EXPECT_EQ(c.doc.m_state.m_scaleX, 7.0f);
}

TEST(CartesianTest, WindowLimitsTheExtent) {
    BenchCase c;
    c.doc.Fill(0, 2, {{0, 3}, {2, 3}, {3, 4}, {4, 5}, {6, 6}});
    CPlot plot(c.dc, c.doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    plot.SetWindow(5, 7, 1, 2);
    ASSERT_EQ(c.Draw(plot), 0);
    plot.SaveState();
    // Kept: x 2..4, y 3..5 (the corners were given in either order).
    EXPECT_FLOAT_EQ(c.doc.m_state.m_scaleX, static_cast<float>(200.0f / 2 * 0.95));
    EXPECT_FLOAT_EQ(c.doc.m_state.m_scaleY, static_cast<float>(125.0f / 2 * 0.95));
}

TEST(CartesianTest, EqualScalesFlagTakesTheSmaller) {
    BenchCase c;
    c.doc.Fill(0, 2, Linear(0, 100, 0, 50, 11));
    // The flag is stored on row 0 of curve 0 but acts on both axes of the graph: 1.9 and 2.375
    // both become 1.9.
    c.graphs.FlagRef(0, 0, 0) = lab::PF_EQUALSCALES;
    const lab::DrawingState s = c.DrawAndSave();
    EXPECT_FLOAT_EQ(s.m_scaleX, 1.9f);
    EXPECT_FLOAT_EQ(s.m_scaleY, 1.9f);
}

TEST(CartesianTest, SegmentNearTheFrameEdgeIsDropped) {
    // Window x < 90 keeps rows 0..4 in the autoscale (x 0..80, page scale 2.375, frame right
    // edge at 230 mm). Row 5 lies outside the window, so only the segment leaving it passes
    // the window test; the frame test decides on it.
    for (const float gap : {4.0f, 6.0f}) {
        BenchCase c;
        // Puts row 5 at 4 or 6 mm from the right edge: x is about 95.2 or 94.3, in both cases
        // beyond the window limit of 90.
        const float x5 = (230 - gap) / 2.375f;
        c.doc.Fill(0, 2, {{0, 0}, {20, 10}, {40, 20}, {60, 30}, {80, 40}, {x5, 20}, {50, 25}});
        CPlot plot(c.dc, c.doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
        plot.SetWindow(-1, -1, 90, 100);
        ASSERT_EQ(c.Draw(plot), 0);
        const auto red = c.Segments({255, 0, 0});
        const bool leaving = std::any_of(red.begin(), red.end(), [](const Op& op) {
            return op.x1 == static_cast<int>(50 * 2.375f * 100);
        });
        // Rows 0 to 4 give four segments in both runs. The one from row 5 to row 6 is added at 6
        // mm and dropped at 4 mm. The one from row 4 to row 5 ends outside the window and is drawn
        // in neither.
        EXPECT_EQ(red.size(), gap < 5 ? 4u : 5u) << gap;
        EXPECT_EQ(leaving, gap > 5) << gap;
    }
}

TEST(CartesianTest, PointFlagsChooseSegmentsAndPens) {
    BenchCase c;
    c.doc.Fill(0, 2, Linear(0, 100, 10, 50, 6));
    // A row's flag governs the segment that ends at that row, so hiding row 2 removes 1-2 but
    // keeps 2-3.
    c.graphs.FlagRef(0, 0, 2) = lab::PF_HIDDEN;
    // Selected wins over black when both are set.
    c.graphs.FlagRef(0, 0, 3) = lab::PF_SELECTED | lab::PF_BLACK;
    c.graphs.FlagRef(0, 0, 4) = lab::PF_BLACK;
    c.graphs.FlagRef(0, 0, 5) = lab::PF_BARS;
    c.DrawAndSave();
    // Rows 0-1 red; 1-2 hidden; 2-3 grey; 3-4 black; 4-5 as bars.
    EXPECT_EQ(c.Segments({255, 0, 0}).size(), 9u);  // one line and two bars of four lines
    const auto grey = c.Segments(lab::RGB_SELECTED);
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_EQ(grey[0].x0, static_cast<int>(40 * 1.9f * 100));  // starts at hidden row 2
    EXPECT_EQ(c.Segments(lab::RGB_BLACK).size(), 1u);
    int bars = 0;
    for (const Op& op : c.Segments({255, 0, 0}))
        if (op.y0 == 0 && op.y1 == 0) ++bars;  // the bottom of each bar on the x axis
    EXPECT_EQ(bars, 2);
}

TEST(CartesianTest, TwoRowsDrawOneSegment) {
    // With two rows, the first segment is also the last, so a row loop that is off by one at
    // either end would draw nothing.
    labtest::TableDocument doc(2, 12, 270, 195);
    labtest::TableGraphs graphs(2);
    doc.m_graphs = &graphs;
    graphs.Define(0, 0, 0, "x", 2, "y");
    doc.Fill(0, 2, {{1, 1}, {2, 3}});
    lab::RecordingDrawContext dc;
    CPlot plot(dc, doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    ASSERT_EQ(plot.DrawCartesian(0, "t"), 0);
    int red = 0;
    for (const Op& op : dc.OfKind(Kind::Segment)) red += op.pen.colour == lab::Rgb{255, 0, 0};
    EXPECT_EQ(red, 1);
}

TEST(CartesianTest, SlotAndColumnOutsideRangeAreTakenAsZero) {
    labtest::TableDocument doc(500, 10, 280, 195);
    doc.Fill(0, 1, Linear(0, 10, 0, 10, 5));
    doc.Fill(3, 4, Linear(0, 100, 0, 10, 5));
    lab::RecordingDrawContext dc;
    CPlot plot(dc, doc, lab::PATTERN_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    // Slot 0 ends up with an x column but no y column, so it draws no curve although its name is
    // written. If its column 3 (0 to 100) entered the extent, the scale would be about 2 and not
    // 19.95.
    plot.SetXColumn(12, 3, "A");  // slot 0, column 3
    plot.SetYColumn(2, 1, "B");   // slot 2, y column 1
    plot.SetXColumn(2, 15, "C");  // slot 2, x column 0
    ASSERT_EQ(plot.DrawCartesian(), 0);
    plot.SaveState();
    // Only slot 2 has both columns: x from column 0 (0..10).
    EXPECT_FLOAT_EQ(doc.m_state.m_scaleX, static_cast<float>(210.0f / 10 * 0.95));
    const Op* a = dc.FindText("A*1e+000");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->textColour, (lab::Rgb{255, 0, 0}));
    const Op* b = dc.FindText("B*1e+000");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->textColour, (lab::Rgb{0, 255, 0}));
}

}  // namespace

namespace {

// Timed-run graphs drawn at the crossing that the float walk reaches (values from a float32
// emulation of the walk, every sum rounded to float).
TEST(CartesianTest, NearConstantRunsDrawAtTheWalkedCrossing) {
    struct Case {
        const char* what;
        float value;
        int curveY;  // logical height of the flat curve above the x axis
    };
    // The heights are 59.73 and 1.57 mm. They are the gap between the walked crossing and the
    // data, magnified by a very large scale, so a change in the precision or order of the sums
    // shows up here.
    const Case cases[] = {{"400 mA", 400.0f, 5973}, {"1.0", 1.0f, 157}};
    for (const Case& c : cases) {
        BenchCase b;
        b.graphs.Define(4, 0, 9, "t(s)", 10, "Ilaser(mA)");
        std::vector<std::pair<float, float>> points;
        for (int r = 0; r < 20; ++r) points.emplace_back(5.0f * r, c.value);
        // Makes the run almost constant; the first segment, checked below, still lies at 1.0.
        if (c.value == 1.0f) points.back().second = 1.0000900030136108f;
        b.doc.Fill(9, 10, points);
        CPlot plot(b.dc, b.doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
        ASSERT_EQ(plot.DrawCartesian(4, "PELTIER OFF: Ilaser=f(t)"), 0) << c.what;
        const auto curve = b.Segments({255, 0, 0});
        ASSERT_FALSE(curve.empty()) << c.what;
        EXPECT_EQ(curve.front().y0, c.curveY) << c.what;
    }
}

// A cell that is not a number or is infinite is an empty cell: the graph is drawn exactly as
// with NO_VALUE there.
TEST(CartesianTest, NonFiniteCellsDrawAsEmptyCells) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int row;
        int column;
        float value;
    };
    // Covers x and y cells in the first, inner and last of the eleven rows. NaN compares false
    // with every number and an infinity makes the extent infinite, so such cells must be sorted
    // out before the limits are formed.
    const Case cases[] = {{4, 0, nan}, {4, 2, inf}, {0, 2, -inf}, {10, 0, inf}, {7, 0, -inf}};
    // The date is part of both drawings being compared, so the time must not move between them.
    lab::ManualClock clock;
    lab::ScopedClock scoped(clock);
    using Drawn = std::tuple<int, int, int, int, int, std::string, uint8_t>;
    const auto draw = [](int row, int column, float value) {
        BenchCase b;
        b.doc.Fill(0, 2, Linear(0, 100, 0, 50, 11));
        b.doc.Cell(row, column) = value;
        b.DrawAndSave();
        std::vector<Drawn> out;
        for (const Op& op : b.dc.Ops())
            out.emplace_back(static_cast<int>(op.kind), op.x0, op.y0, op.x1, op.y1, op.text,
                             op.pen.colour.r);
        return std::pair{out, b.doc.m_state};
    };
    for (const Case& c : cases) {
        const auto [ops, state] = draw(c.row, c.column, c.value);
        const auto [emptyOps, emptyState] = draw(c.row, c.column, lab::NO_VALUE);
        EXPECT_EQ(ops, emptyOps) << c.row << "," << c.column << " " << c.value;
        EXPECT_EQ(state.m_scaleX, emptyState.m_scaleX);
        EXPECT_EQ(state.m_scaleY, emptyState.m_scaleY);
        EXPECT_EQ(state.m_xMin, emptyState.m_xMin);
        EXPECT_EQ(state.m_yMin, emptyState.m_yMin);
    }
}

}  // namespace
