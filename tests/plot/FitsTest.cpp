/*
 * Checks the fits that CPlot draws, their coefficient texts and the cursor mark, and that drawing
 * hands the context back unchanged. Bench fits are read from the graphs table by DrawFits, while
 * pattern fits are passed in by the caller. The fit tests skip DrawCartesian, so the plot is at
 * scale 1 with the origin at the centre: one data unit is 1 mm, or 100 recorded units. The cursor
 * test needs the cartesian draw first, since it relies on the scales and multipliers found there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "shared/plot/CPlot.h"
#include "shared/plot/RecordingDrawContext.h"
#include "tests/plot/PlotFixtures.h"

namespace {

using lab::CPlot;
using Kind = lab::RecordingDrawContext::Kind;
using Op = lab::RecordingDrawContext::Op;

const lab::PenSpec FIT_PEN{40, lab::RGB_BLACK};

// A fresh engine on a 270 x 195 mm bench frame: scales 1, origins 0, inset frame
// x -130..130, y -92.5..92.5.
struct BenchFit {
    labtest::TableDocument doc{50, 12, 270, 195};
    labtest::TableGraphs graphs{50};
    lab::RecordingDrawContext dc;

    BenchFit() {
        doc.m_graphs = &graphs;
        graphs.Define(0, 0, 0, "x", 2, "y");
        graphs.m_shown[0][0] = true;
    }
    void Draw() {
        // Each call builds a new plot, so no scale from an earlier draw affects the fit.
        CPlot plot(dc, doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
        plot.DrawFits(0);
    }
    // Keeps the slanted segments in the fit pen. A stretch that is exactly level or upright is
    // left out, so a fit needs some slope to be counted here.
    std::vector<Op> FitSegments() const {
        std::vector<Op> out;
        for (const Op& op : dc.OfKind(Kind::Segment))
            if (op.pen == FIT_PEN && op.x0 != op.x1 && op.y0 != op.y1) out.push_back(op);
        return out;
    }
};

TEST(FitsTest, StraightBenchFitIsClippedToTheInsetFrame) {
    BenchFit f;
    f.graphs.m_coef[0][0][0] = 1;
    f.graphs.m_coef[0][0][1] = 2;
    f.Draw();
    const auto lines = f.FitSegments();
    ASSERT_EQ(lines.size(), 1u);
    // y = 2x + 1 leaves through the bottom and top edges before reaching x = -130 and 130.
    EXPECT_NEAR(lines[0].x0, -4675, 1);
    EXPECT_NEAR(lines[0].y0, -9250, 1);
    EXPECT_NEAR(lines[0].x1, 4575, 1);
    EXPECT_NEAR(lines[0].y1, 9250, 1);
}

TEST(FitsTest, FlatLineEndsOnTheSideEdges) {
    BenchFit f;
    // 10 + 0.1x is -3 mm at x = -130 and 23 mm at x = 130, both within the frame height, so the
    // sides limit the line.
    f.graphs.m_coef[0][0][0] = 10;
    f.graphs.m_coef[0][0][1] = 0.1;
    f.Draw();
    const auto lines = f.FitSegments();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x0, -13000);
    EXPECT_NEAR(lines[0].y0, -300, 1);
    EXPECT_EQ(lines[0].x1, 13000);
    EXPECT_NEAR(lines[0].y1, 2300, 1);
}

struct BoxCase {
    int type;
    std::vector<double> coef;
    int height;  // logical units
    std::vector<std::string> rows;
};

class FitBoxTest : public testing::TestWithParam<BoxCase> {};

// The height is 530 for the title plus 530 for each listed coefficient: 2120 for three and 1060
// for one. Coefficients equal to zero get no row, which is why the second case starts at a1. Each
// listed one records two texts, name and value.
TEST_P(FitBoxTest, HeightFollowsTheListedCoefficients) {
    const BoxCase k = GetParam();
    BenchFit f;
    f.graphs.m_type[0][0] = k.type;
    for (std::size_t i = 0; i < k.coef.size(); ++i) f.graphs.m_coef[0][0][i] = k.coef[i];
    f.Draw();
    const auto boxes = f.dc.OfKind(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x0, 9500);  // 40 mm left of the frame's right edge
    EXPECT_EQ(boxes[0].x1, 13000);
    EXPECT_EQ(boxes[0].y0, 9250);
    EXPECT_NEAR(boxes[0].y0 - boxes[0].y1, k.height, 1);
    EXPECT_EQ(boxes[0].pen, FIT_PEN);
    std::vector<std::string> texts = f.dc.Texts();
    EXPECT_EQ(texts, k.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FitBoxTest,
    testing::Values(BoxCase{1,
                            {1.5, -2, 0.25, 0, 0, 0, 0, 0},
                            2120,
                            {"Courbe (0)", "a0", "  1.500e+000", "a1", " -2.000e+000", "a2",
                             "  2.500e-001"}},
                    BoxCase{0, {0, 0.5}, 1060, {"Courbe (0)", "a1", "  5.000e-001"}}));

TEST(FitsTest, UnsetStraightFitDrawsOnlyItsBox) {
    BenchFit f;
    f.graphs.m_coef[0][0][0] = 3;  // a1 left unset
    f.Draw();
    EXPECT_TRUE(f.FitSegments().empty());
    EXPECT_EQ(f.dc.OfKind(Kind::Rectangle).size(), 1u);
}

TEST(FitsTest, PolynomialRunsThroughTheSelectedRows) {
    BenchFit f;
    for (int r = 0; r < 12; ++r) {
        f.doc.Cell(r, 0) = static_cast<float>(r * 10);
        f.doc.Cell(r, 2) = 1;
    }
    // Seven selected rows, x from 30 to 90, give six segments. The heights come from the
    // coefficients; the 1 in the y cells only makes the rows non-empty.
    for (int r = 3; r <= 9; ++r) f.graphs.FlagRef(0, 0, r) = lab::PF_SELECTED;
    f.graphs.m_type[0][0] = 1;
    const double coef[8] = {1, 0, 0.01, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) f.graphs.m_coef[0][0][i] = coef[i];
    f.Draw();
    const auto lines = f.FitSegments();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.front().x0, 3000);
    EXPECT_EQ(lines.front().y0, 1000);  // 1 + 0.01 x 30^2 = 10 mm
    EXPECT_EQ(lines.back().x1, 9000);
    EXPECT_EQ(lines.back().y1, 8200);  // 82 mm: no frame test
}

struct PatternFit {
    labtest::TableDocument doc{500, 10, 280, 195};
    labtest::TableFits fits;
    lab::RecordingDrawContext dc;
    // Must stay below dc and doc: members are initialised in order of declaration, and the plot is
    // built from both.
    CPlot plot{dc, doc, lab::PATTERN_STYLE, CPlot::SCREEN_UNITS_PER_MM};
};

TEST(FitsTest, StraightPatternFitLabels) {
    PatternFit f;
    f.plot.DrawFitLine(2, 0.5f, -1.0f);
    const Op* text = f.dc.FindText("DMC 2: y=5.000e-001x-1.000e+000");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x0, 13900);
    EXPECT_EQ(text->y0, 8150);  // 16 mm below the frame's top edge
    EXPECT_EQ(text->align, lab::ALIGN_RIGHT | lab::ALIGN_BOTTOM);
    int ends = 0;
    for (const Op& op : f.dc.OfKind(Kind::Text)) ends += op.text == "(2)";
    EXPECT_EQ(ends, 2);
    // Drawn with the pen the view left in the context.
    const auto lines = f.dc.OfKind(Kind::Segment);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen, (lab::PenSpec{0, lab::RGB_BLACK}));
}

TEST(FitsTest, LineParallelToItsEdgeIsNotDrawn) {
    PatternFit f;
    // A line of slope 0 at y = 500 never meets the top or bottom edge, so it has no end points
    // there to draw or mark. The equation is still written.
    f.plot.DrawFitLine(0, 0.0f, 500.0f);  // above the frame, parallel to the top edge
    EXPECT_TRUE(f.dc.OfKind(Kind::Segment).empty());
    EXPECT_EQ(f.dc.FindText("(0)"), nullptr);
    EXPECT_NE(f.dc.FindText("DMC 0: y=0.000e+000x+5.000e+002"), nullptr);
    // NO_VALUE as the slope means there is no fit, and then the equation is left out too.
    f.plot.DrawFitLine(1, lab::NO_VALUE, 1.0f);
    EXPECT_EQ(f.dc.FindText("DMC 1: y=1.000e+010x+1.000e+000"), nullptr);
}

TEST(FitsTest, FitCurvePutsItsPointsInOrder) {
    PatternFit f;
    // The first point lies to the right of the second. The call swaps them whole, y along with x,
    // and the new order is stored in the fits object that was passed in.
    f.fits.m_p1[1] = {5, 1};
    f.fits.m_p2[1] = {-5, 2};
    const double coef[8] = {1, 0.1, 0, 0.001, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) f.fits.m_coef[1][i] = coef[i];
    f.plot.DrawFitCurve(1, f.fits);
    EXPECT_EQ(f.fits.m_p1[1].x, -5.0f);
    EXPECT_EQ(f.fits.m_p1[1].y, 2.0f);
    EXPECT_EQ(f.fits.m_p2[1].x, 5.0f);
    const auto lines = f.dc.OfKind(Kind::Segment);
    // The curve spans 10 units of x, so each segment covers about 0.02.
    EXPECT_GE(lines.size(), 499u);
    EXPECT_LE(lines.size(), 500u);
    EXPECT_EQ(lines.front().x0, -500);
    EXPECT_EQ(lines.front().pen, FIT_PEN);
    // The coefficient column leaves an empty line for a2.
    const std::vector<std::pair<std::string, int>> column = {
        {"a0[1]=  1.000e+000", 9150}, {"a1[1]=  1.000e-001", 8650}, {"a3[1]=  1.000e-003", 7650}};
    // The texts stand 5 mm apart: a0 at 91.5 mm, a1 at 86.5 and a3 at 76.5, with 81.5 left free.
    ASSERT_EQ(f.dc.Texts().size(), column.size());
    for (const auto& [text, y] : column) {
        const Op* op = f.dc.FindText(text);
        ASSERT_NE(op, nullptr) << text;
        EXPECT_EQ(op->x0, 4000);  // 100 mm left of the right edge for fit 1
        EXPECT_EQ(op->y0, y);
        EXPECT_EQ(op->textColour, lab::RGB_BLUE);
    }
}

TEST(FitsTest, FitCurveWithOneAbscissaDrawsNoCurve) {
    PatternFit f;
    // Both points have x = 3, leaving no interval to step through. The single text is that of a0,
    // the one coefficient set.
    f.fits.m_p1[0] = {3, 1};
    f.fits.m_p2[0] = {3, 2};
    f.fits.m_coef[0][0] = 2;
    f.plot.DrawFitCurve(0, f.fits);
    EXPECT_TRUE(f.dc.OfKind(Kind::Segment).empty());
    EXPECT_EQ(f.dc.Texts().size(), 1u);
}

TEST(FitsTest, CursorMarkDividesByTheMultipliers) {
    labtest::TableDocument doc(50, 12, 270, 195);
    labtest::TableGraphs graphs(50);
    doc.m_graphs = &graphs;
    graphs.Define(0, 0, 0, "x", 2, "y");
    for (int r = 0; r < 11; ++r) {
        doc.Cell(r, 0) = 10.0f * r;
        doc.Cell(r, 2) = 5.0f * r;
    }
    lab::RecordingDrawContext dc;
    CPlot plot(dc, doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    ASSERT_EQ(plot.DrawCartesian(0, ""), 0);
    // Discards the recorded axes and curve so the searches below find just the mark; the plot
    // keeps its scales and multipliers.
    dc.Clear();
    // The mark is given in label values: 2.5 / 0.1 = 25 and 25 * 1.9 = 47.5 mm across, 1.0 / 0.1 =
    // 10 and 10 * 2.375 = 23.75 mm up.
    plot.DrawCursorMark(lab::RGB_BLUE, 2.5f, 1.0f);  // data (25, 10): page (47.5, 23.75)
    const Op* text = dc.FindText("2.500, 1.000");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColour, lab::RGB_BLUE);
    const auto squares = dc.OfKind(Kind::Rectangle);
    // The white square is recorded before the coloured one, which therefore lies on top; the
    // coloured one is 1.2 mm wide.
    ASSERT_EQ(squares.size(), 2u);
    EXPECT_NEAR((squares[0].x0 + squares[0].x1) / 2, 4750, 2);
    EXPECT_NEAR((squares[0].y0 + squares[0].y1) / 2, 2375, 2);
    EXPECT_EQ(squares[0].brush, lab::RGB_WHITE);
    EXPECT_EQ(squares[1].brush, lab::RGB_BLUE);
    EXPECT_EQ(squares[1].x1 - squares[1].x0, 120);
}

// Every operation gives the context back as it found it.
TEST(FitsTest, OperationsRestoreTheContext) {
    PatternFit f;
    for (int r = 0; r < 20; ++r) {
        f.doc.Cell(r, 0) = static_cast<float>(r - 10);
        f.doc.Cell(r, 1) = static_cast<float>(50 + r);
    }
    f.plot.SetXColumn(0, 0, "a");
    f.plot.SetYColumn(0, 1, "b");
    f.fits.m_coef[0][0] = 1;
    f.fits.m_p1[0] = {-5, 1};
    f.fits.m_p2[0] = {5, 1};
    const lab::DrawObject font = f.dc.CreateFont({"Arial", 15, 500});
    const lab::DrawObject pen = f.dc.CreatePen({1, lab::RGB_BLUE});
    // With a font and pen of its own selected, the test also catches an operation that puts back a
    // default in place of the previous object.
    f.dc.SelectObject(font);
    f.dc.SelectObject(pen);
    f.dc.SetTextColour(lab::RGB_BLUE);
    const std::vector<std::function<void()>> operations = {
        [&] { EXPECT_EQ(f.plot.DrawCartesian(), 0); },
        [&] { EXPECT_EQ(f.plot.DrawPolar(0.017453292f), 0); },
        [&] { f.plot.DrawCursorMark(lab::RGB_BLACK, 1, 2); },
        [&] { f.plot.DrawPolarCursorMark(lab::RGB_BLACK, 1, 2); },
        [&] { f.plot.DrawPointMark(lab::RGB_GREEN, 1, 2); },
        [&] { f.plot.DrawFitLine(0, 1, 2); },
        [&] { f.plot.DrawFitCurve(0, f.fits); },
    };
    // All operations run in turn on the same plot and context, so each one starts from what the
    // previous one left. The count of live objects must stay at 2, the font and pen made above:
    // whatever an operation creates, it must delete again.
    for (std::size_t i = 0; i < operations.size(); ++i) {
        operations[i]();
        EXPECT_EQ(f.dc.SelectedFont(), font) << i;
        EXPECT_EQ(f.dc.SelectedPen(), pen) << i;
        EXPECT_EQ(f.dc.SelectedBrush(), lab::BasicDrawContext::STOCK_BRUSH) << i;
        EXPECT_EQ(f.dc.TextColour(), lab::RGB_BLUE) << i;
        EXPECT_EQ(f.dc.LiveObjects(), 2) << i;
        EXPECT_EQ(f.dc.Faults(), 0) << i;
    }
}

}  // namespace

namespace {

// A bench polynomial is clipped to the inset frame (x -130..130, y -92.5..92.5 here) like the
// straight fits: the part inside is drawn up to the edge, nothing beyond it. Rows whose cells
// are empty or not finite are left out.
TEST(FitsTest, PolynomialIsClippedToTheInsetFrame) {
    struct Case {
        const char* what;
        double a0, a2;
        int firstRow, lastRow;
        int edgeY;  // logical y where the clipped part meets the frame; 0 = none
        std::size_t segments;
    };
    // In the first case six segments lie inside from x = 30 to 90, and the cut one towards 100
    // makes seven. In the second, -120 + 0.02 x^2 is -102 at x = 30 and -88 at x = 40, so one cut
    // segment and five whole ones up to x = 90 make six. In the third, twelve rows give eleven
    // segments, with 13.1 mm as the highest point.
    const Case cases[] = {
        // 1 + 0.01 x^2 over x = 30..120: 82 mm at x = 90, 101 mm at x = 100.
        {"leaves through the top", 1, 0.01, 3, 12, 9250, 7},
        {"comes in through the bottom", -120, 0.02, 2, 9, -9250, 6},
        {"entirely inside", 1, 0.001, 0, 11, 0, 11},
        {"entirely above", 200, 0.0, 0, 11, 0, 0},
    };
    for (const Case& c : cases) {
        BenchFit f;
        for (int r = 0; r < 13; ++r) {
            f.doc.Cell(r, 0) = static_cast<float>(r * 10);
            f.doc.Cell(r, 2) = 1;
        }
        for (int r = c.firstRow; r <= c.lastRow; ++r) f.graphs.FlagRef(0, 0, r) = lab::PF_SELECTED;
        f.graphs.m_type[0][0] = 1;
        const double coef[8] = {c.a0, 0, c.a2, 0, 0, 0, 0, 0};
        for (int i = 0; i < 8; ++i) f.graphs.m_coef[0][0][i] = coef[i];
        f.Draw();
        const std::vector<Op> lines = f.FitSegments();
        EXPECT_EQ(lines.size(), c.segments) << c.what;
        for (const Op& op : lines) {
            for (int y : {op.y0, op.y1}) {
                EXPECT_GE(y, -9250) << c.what;
                EXPECT_LE(y, 9250) << c.what;
            }
        }
        if (c.edgeY != 0 && !lines.empty()) {
            // A curve that leaves the frame touches the edge at the end of its last segment, one
            // that enters at the start of its first.
            const bool meets = lines.back().y1 == c.edgeY || lines.front().y0 == c.edgeY;
            EXPECT_TRUE(meets) << c.what;
        }
    }
}

TEST(FitsTest, PolynomialSkipsRowsThatAreNotFinite) {
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), lab::NO_VALUE};
    for (float bad : values) {
        BenchFit f;
        for (int r = 0; r < 6; ++r) {
            f.doc.Cell(r, 0) = static_cast<float>(r * 10);
            f.doc.Cell(r, 2) = 1;
            f.graphs.FlagRef(0, 0, r) = lab::PF_SELECTED;
        }
        // Spoils only the x cell of row 3. Five points remain, so four segments are expected: the
        // bad row is bridged and does not break the curve in two.
        f.doc.Cell(3, 0) = bad;
        f.graphs.m_type[0][0] = 1;
        const double coef[8] = {1, 0.5, 0.01, 0, 0, 0, 0, 0};
        for (int i = 0; i < 8; ++i) f.graphs.m_coef[0][0][i] = coef[i];
        f.Draw();
        const auto lines = f.FitSegments();
        ASSERT_EQ(lines.size(), 4u) << bad;
        EXPECT_EQ(lines[2].x0, 2000) << bad;  // the row of x = 20 joins x = 40 directly
        EXPECT_EQ(lines[2].x1, 4000) << bad;
    }
}

}  // namespace
