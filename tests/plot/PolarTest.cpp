/*
 * Runs the polar plot against a recording draw context and checks the saved layout state and the
 * recorded drawing operations. Most tests fill a table with a synthetic lobe through PolarCase,
 * draw it, then pick out labels, grid lines and curve segments by pen, alignment and position.
 * Others call the engine directly for clipped circles, the cursor read-out and a table with too
 * little data. Recorded coordinates are integer logical units, 100 to the millimetre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "shared/plot/CPlot.h"
#include "shared/plot/RecordingDrawContext.h"
#include "tests/plot/PlotFixtures.h"

namespace {

using lab::CPlot;
using Kind = lab::RecordingDrawContext::Kind;
using Op = lab::RecordingDrawContext::Op;

// Radians per degree as a float: pi times about 1/180, or roughly 0.0174533. It is passed to
// DrawPolar because the angle column holds degrees.
const float DEGREE = static_cast<float>(4 * std::atan(1.0)) * 0.0055555557f;

// 100 cos^m(a) with half intensity at 30 degrees.
float CosM(float degrees) {
    // Solving cos^m(30°) = 0.5 for m gives ln 0.5 / ln 0.866, about 4.82, so CosM(30) is 50.
    const double m = std::log(0.5) / std::log(std::cos(M_PI / 6));
    const double c = std::cos(degrees * M_PI / 180);
    // At and beyond a right angle the lobe is 0. A negative base with this fractional exponent
    // would give NaN.
    return c <= 0 ? 0.0f : static_cast<float>(100 * std::pow(c, m));
}

// The plot holds on to the context and the document it is given, so doc and dc have to be
// declared, and thus constructed, before it.
struct PolarCase {
    labtest::TableDocument doc{500, 10, 280, 195};
    lab::RecordingDrawContext dc;
    CPlot plot{dc, doc, lab::PATTERN_STYLE, CPlot::SCREEN_UNITS_PER_MM};

    explicit PolarCase(int halfAngle) {
        // One row per degree: a half angle of 30 fills rows 0 to 60, with angle a in row a + 30.
        // The remaining rows of the 500 stay empty.
        for (int a = -halfAngle, row = 0; a <= halfAngle; ++a, ++row) {
            doc.Cell(row, 0) = static_cast<float>(a);
            doc.Cell(row, 1) = CosM(static_cast<float>(a));
        }
        plot.SetTitle("DIAGRAMME D'EMISSION");
        plot.SetXColumn(0, 0, "[1] a(°)");
        plot.SetYColumn(0, 1, "[1] (?)");
    }
    lab::DrawingState Draw() {
        EXPECT_EQ(plot.DrawPolar(DEGREE), 0);
        // The layout reaches the document only through SaveState; the returned copy is not changed
        // by later draws.
        plot.SaveState();
        return doc.m_state;
    }
    std::vector<std::string> Labels(int align, bool onYAxis) const {
        std::vector<std::string> out;
        // Axis labels are recognised by their fixed distance from the axis: 2 mm left of the
        // vertical one (-200) or 2.5 mm below the horizontal one (-250). Moving the labels in the
        // engine means changing these numbers too.
        for (const Op& op : dc.OfKind(Kind::Text))
            if (op.align == align && (onYAxis ? op.x0 == -200 : op.y0 == -250))
                out.push_back(op.text);
        return out;
    }
    std::vector<Op> GridLines() const {
        std::vector<Op> out;
        for (const Op& op : dc.OfKind(Kind::Segment))
            if (op.pen == lab::PenSpec{0, lab::RGB_GRID}) out.push_back(op);
        return out;
    }
    int CurveSegments() const {
        int n = 0;
        // Adds 1 for each segment whose pen matches exactly; a change to the first curve's width
        // or colour would make the count 0.
        for (const Op& op : dc.OfKind(Kind::Segment))
            n += op.pen == lab::PenSpec{48, lab::Rgb{255, 0, 0}};
        return n;
    }
};

TEST(PolarTest, CosineLobeOfThirtyDegrees) {
    PolarCase c(30);
    const lab::DrawingState s = c.Draw();
    EXPECT_NEAR(s.m_scaleX, 2.666, 0.002);
    EXPECT_EQ(s.m_scaleY, s.m_scaleX);
    EXPECT_EQ(s.m_unitY, static_cast<float>(0.099999994f * 0.1));
    EXPECT_EQ(s.m_unitX, s.m_unitY);
    // The smallest x of the lobe is 50 * cos(30°) = 43.3, and the axis crosses at the step of 10
    // below it. The centre therefore lies left of the page's vertical axis.
    EXPECT_EQ(s.m_originX, 40.0f);
    EXPECT_EQ(s.m_originY, 0.0f);
    EXPECT_EQ(s.m_xMin, -30.0f);
    EXPECT_EQ(s.m_xMax, 250.0f);
    EXPECT_NEAR(s.m_yMin, -97.5, 0.01);
    EXPECT_NEAR(s.m_yMax, 97.5, 0.01);

    EXPECT_EQ(c.Labels(lab::ALIGN_RIGHT | lab::ALIGN_TOP, true),
              (std::vector<std::string>{"0.00", "0.10", "0.20", "0.30", "0.10", "0.20", "0.30"}));
    EXPECT_TRUE(c.Labels(lab::ALIGN_CENTRE | lab::ALIGN_TOP, false).empty());
    // Only the vertical axis line: the centre is not on the page's vertical axis.
    const auto grid = c.GridLines();
    ASSERT_EQ(grid.size(), 1u);
    EXPECT_EQ(grid[0].x0, 0);
    EXPECT_EQ(grid[0].x1, 0);
    EXPECT_NE(c.dc.FindText("EchXY:2.67e+000"), nullptr);
    // Labels show values times 0.01, so the axis title carries the inverse factor, 1e+002.
    EXPECT_NE(c.dc.FindText("[1] a(°)*1e+002"), nullptr);
    // The circles around the far-away centre all cross the box: chords, no arcs.
    EXPECT_TRUE(c.dc.OfKind(Kind::Arc).empty());
    int chords = 0;
    for (const Op& op : c.dc.OfKind(Kind::Segment)) chords += op.pen.width == 20;
    EXPECT_GT(chords, 100);
    // 61 filled rows are joined by 60 segments.
    EXPECT_EQ(c.CurveSegments(), 60);
}

TEST(PolarTest, HalfPlaneLobeCentredOnTheAxis) {
    PolarCase c(90);
    const lab::DrawingState s = c.Draw();
    EXPECT_EQ(s.m_originX, 0.0f);
    EXPECT_FLOAT_EQ(s.m_xMin, -15.0f);
    EXPECT_FLOAT_EQ(s.m_xMax, 265.0f);
    EXPECT_FLOAT_EQ(s.m_scaleX, 2.125f);
    const auto x = c.Labels(lab::ALIGN_CENTRE | lab::ALIGN_TOP, false);
    // The twelfth label is at 12 * 21.25 = 255 mm, within the limit of 265 - 5 = 260; a thirteenth
    // would be at 276.25.
    ASSERT_EQ(x.size(), 12u);  // 21.25 mm apart up to 5 mm from the right edge, none on the left
    EXPECT_EQ(x.front(), "0.10");
    EXPECT_EQ(x.back(), "1.20");
    bool horizontal = false, vertical = false;
    for (const Op& op : c.GridLines()) {
        horizontal = horizontal || (op.y0 == 0 && op.y1 == 0);
        vertical = vertical || (op.x0 == 0 && op.x1 == 0);
    }
    EXPECT_TRUE(horizontal);
    EXPECT_TRUE(vertical);
}

TEST(PolarTest, EmptyAngleBreaksBothSegments) {
    PolarCase c(5);  // 11 rows, 10 segments
    c.doc.Cell(5, 0) = lab::NO_VALUE;
    c.Draw();
    // Row 5 is an end of the segments 4-5 and 5-6, so 10 - 2 = 8 remain.
    EXPECT_EQ(c.CurveSegments(), 8);
}

TEST(PolarTest, WindowLimitsTheScaleButNotTheCurve) {
    PolarCase whole(30);
    const lab::DrawingState all = whole.Draw();
    PolarCase upper(30);
    // Leaves x open and limits y to the upper half. Less height to fit allows a larger scale, yet
    // all 60 segments are still issued.
    upper.plot.SetWindow(-1e10f, 0.0f, 1e10f, 1e10f);
    const lab::DrawingState half = upper.Draw();
    EXPECT_GT(half.m_scaleX, all.m_scaleX);
    EXPECT_EQ(upper.CurveSegments(), 60);
}

TEST(PolarTest, NothingToDrawWithoutTwoFilledRows) {
    labtest::TableDocument doc(500, 10, 280, 195);
    doc.Cell(0, 0) = 10;
    doc.Cell(0, 1) = 5;
    doc.Cell(1, 0) = 20;  // intensity empty
    lab::RecordingDrawContext dc;
    CPlot plot(dc, doc, lab::PATTERN_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    plot.SetXColumn(0, 0, "");
    plot.SetYColumn(0, 1, "");
    // Only row 0 has both values, and one point makes no line. The engine has to return 1 before
    // it touches the context, hence no setting changes and no operations.
    EXPECT_EQ(plot.DrawPolar(DEGREE), 1);
    EXPECT_EQ(dc.SettingChanges(), 0);
    EXPECT_TRUE(dc.Ops().empty());
}

TEST(PolarTest, ClippedCircleIsAnArcOrChords) {
    labtest::TableDocument doc(1, 10, 280, 195);
    lab::RecordingDrawContext dc;
    CPlot plot(dc, doc, lab::PATTERN_STYLE, CPlot::SCREEN_UNITS_PER_MM);

    // The circle lies wholly inside the box, so a single arc is enough. Its bounding box runs from
    // the top left (-1000, 1000) to the bottom right (1000, -1000).
    plot.ClippedCircle(0, 0, 10, -20, -20, 20, 20);
    ASSERT_EQ(dc.Ops().size(), 1u);
    const Op arc = dc.Ops()[0];
    EXPECT_EQ(arc.kind, Kind::Arc);
    EXPECT_EQ(std::vector<int>({arc.x0, arc.y0, arc.x1, arc.y1, arc.startX, arc.startY}),
              std::vector<int>({-1000, 1000, 1000, -1000, -1000, 0}));

    dc.Clear();
    // The edge at x = -5 cuts off a third of the circle: cos a > -0.5 holds for 240 of 360
    // degrees. That is why 200 chords are asked for here and 300 for the full ring below.
    plot.ClippedCircle(0, 0, 10, -5, -20, 20, 20);
    EXPECT_TRUE(dc.OfKind(Kind::Arc).empty());
    const auto chords = dc.OfKind(Kind::Segment);
    EXPECT_GT(chords.size(), 200u);
    for (const Op& op : chords) {
        EXPECT_GT(op.x0, -500);
        EXPECT_GT(op.x1, -500);
    }

    // Touching the box edge is not inside: drawn as chords, closed past the start.
    dc.Clear();
    plot.ClippedCircle(0, 0, 10, -10, -20, 20, 20);
    EXPECT_TRUE(dc.OfKind(Kind::Arc).empty());
    const auto ring = dc.OfKind(Kind::Segment);
    EXPECT_GE(ring.size(), 300u);
    bool closing = false;  // the chord that crosses the start point from below
    // The ring starts at the rightmost point and runs counterclockwise, so the last chord rises
    // from y < 0 to y >= 0 near x = 1000. Without it the circle would show a gap.
    for (const Op& op : ring) closing = closing || (op.x1 > 990 && op.y0 < 0 && op.y1 >= 0);
    EXPECT_TRUE(closing);
}

struct ReadOut {
    float x, y;
    const char* text;
};

class PolarReadOutTest : public testing::TestWithParam<ReadOut> {};

// The text is the distance from the page origin and the direction in degrees: (-3, -4) gives 5 and
// -126.870. For (-2, -0.0f) a plain atan2 would give -180, but the read-out has to show 180, as
// for +0.
TEST_P(PolarReadOutTest, RadiusAndAngle) {
    const ReadOut r = GetParam();
    labtest::TableDocument doc(1, 10, 280, 195);
    lab::RecordingDrawContext dc;
    CPlot plot(dc, doc, lab::PATTERN_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    plot.DrawPolarCursorMark(lab::RGB_BLACK, r.x, r.y);
    const Op* text = dc.FindText(r.text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->align, lab::ALIGN_CENTRE | lab::ALIGN_BOTTOM);
    EXPECT_EQ(text->font.height, 382);
    // The text sits 1.5 mm above the marked point. The sum is formed in double and then rounded to
    // float, which keeps the logical coordinate comparable exactly.
    EXPECT_EQ(text->y0, plot.ToLogical(static_cast<float>(r.y + 1.5)));
    EXPECT_EQ(dc.OfKind(Kind::Rectangle).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Examples, PolarReadOutTest,
                         testing::Values(ReadOut{0, 5, "5.000 < 90.000"},
                                         ReadOut{-3, -4, "5.000 < -126.870"},
                                         ReadOut{-2, 0, "2.000 < 180.000"},
                                         ReadOut{-2, -0.0f, "2.000 < 180.000"},
                                         ReadOut{0, 0, "0.000 < 0.000"}));

}  // namespace

namespace {

// A non-finite angle or intensity is an empty cell: no spike towards the centre, no effect on
// the scale; the diagram is the one drawn with NO_VALUE in that cell.
TEST(PolarTest, NonFiniteCellsDrawAsEmptyCells) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int row;
        int column;
        float value;
    };
    // Covers NaN and both infinities in either column, inside the lobe and at its first row, where
    // only one segment touches the cell.
    const Case cases[] = {{20, 1, nan}, {21, 0, nan}, {30, 1, inf}, {31, 0, -inf}, {0, 1, -inf}};
    using Drawn = std::tuple<int, int, int, int, int, std::string>;
    const auto draw = [](const Case& c, float value) {
        PolarCase p(30);
        p.doc.Cell(c.row, c.column) = value;
        p.Draw();
        std::vector<Drawn> out;
        // Coordinates are compared as well as counts, so a bad cell that altered the scale would
        // show up as shifted operations. Pens and fonts are not part of the comparison.
        for (const Op& op : p.dc.Ops())
            if (op.kind != Kind::Text || op.align != lab::ALIGN_RIGHT)  // the date line
                out.emplace_back(static_cast<int>(op.kind), op.x0, op.y0, op.x1, op.y1, op.text);
        return std::pair{out, p.CurveSegments()};
    };
    for (const Case& c : cases) {
        const auto [ops, segments] = draw(c, c.value);
        const auto [emptyOps, emptySegments] = draw(c, lab::NO_VALUE);
        // The segments touching the row are missing: two, or one for the first row.
        EXPECT_EQ(segments, c.row == 0 ? 59 : 58) << c.row;
        EXPECT_EQ(segments, emptySegments) << c.row;
        EXPECT_EQ(ops, emptyOps) << c.row << "," << c.column << " " << c.value;
    }
}

}  // namespace
