#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "bench/document/BenchPlotSource.h"
#include "bench/shell/BenchPlotPainter.h"
#include "shared/core/NoValue.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/RecordingDrawContext.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

using Kind = lab::RecordingDrawContext::Kind;
using Op = lab::RecordingDrawContext::Op;

class ReadableGraphsDesktopTest : public BenchDesktopTest {
protected:
    // Empties the table the fixture filled, so that only the rows a test writes are points.
    void ClearTable() {
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < vex::TABLE_COLS; ++c) Doc().Cell(r, c) = lab::NO_VALUE;
    }
    // "Zoom tout" from the keyboard: the view draws the document again from its whole table.
    void ZoomAllByKeys() {
        ASSERT_TRUE(desk.Key("alt+z"));
        ASSERT_TRUE(WaitForMenu("&Zoom"));
        ASSERT_TRUE(desk.Key("t"));
        ASSERT_TRUE(WaitForNoMenu());
        View().update();
        desk.Settle(300);
    }
    // The view's drawing of its current graph, recorded: same source, style and zoom window as
    // its paint, without saving the geometry again.
    void Record(lab::RecordingDrawContext& dc) {
        vex::CVexDoc& doc = Doc();
        vex::BenchPlotSource source(doc);
        lab::CPlot plot(dc, source, lab::BENCH_STYLE, lab::CPlot::SCREEN_UNITS_PER_MM);
        plot.SetWindow(View().m_zoomXMin, View().m_zoomYMin, View().m_zoomXMax, View().m_zoomYMax);
        ASSERT_EQ(plot.DrawCartesian(doc.m_graphType, vex::GraphTitle(doc.m_graphType)), 0);
    }
};

bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        std::stod(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size();
}

// The smallest free space between neighbouring centred numeric labels on one line (the x tick
// labels), in the context's own text widths; `labels` receives how many the busiest line has.
int SmallestLabelGap(lab::RecordingDrawContext& dc, std::size_t& labels) {
    std::map<int, std::vector<Op>> lines;
    for (const Op& op : dc.OfKind(Kind::Text))
        if (op.align == (lab::ALIGN_CENTRE | lab::ALIGN_TOP) && IsNumber(op.text))
            lines[op.y0].push_back(op);
    int gap = 1 << 30;
    labels = 0;
    for (auto& [y, line] : lines) {
        labels = std::max(labels, line.size());
        std::sort(line.begin(), line.end(), [](const Op& a, const Op& b) { return a.x0 < b.x0; });
        for (std::size_t i = 1; i < line.size(); ++i) {
            const int w0 = dc.TextWidth(line[i - 1].font, line[i - 1].text);
            const int w1 = dc.TextWidth(line[i].font, line[i].text);
            gap = std::min(gap, line[i].x0 - line[i - 1].x0 - (w0 + w1) / 2);
        }
    }
    return gap;
}

// P=f(Vlaser) of points at 0, 30, 60 and 90 mA over a 1.99 V span: the x labels stand apart,
// none touching its neighbour, where they once ran together as "-0.20-0.10".
TEST_F(ReadableGraphsDesktopTest, VoltageAxisLabelsStandApart) {
    ClearTable();
    const float volts[] = {-0.21f, 0.586f, 1.382f, 1.78f};
    const float powers[] = {0.0f, 3.1f, 7.9f, 12.2f};
    for (int r = 0; r < 4; ++r) {
        Doc().Cell(r, vex::COL_ILASER1) = 30.0f * r;
        Doc().Cell(r, vex::COL_VLASER1) = volts[r];
        Doc().Cell(r, vex::COL_P1) = powers[r];
    }
    Doc().m_graphType = vex::GRAPH_P_V;
    ZoomAllByKeys();
    ASSERT_TRUE(std::isfinite(Doc().m_scaleX));

    lab::RecordingDrawContext dc;
    Record(dc);
    ASSERT_NE(dc.FindText("BANC DE TEST LASER: P=f(Vlaser)"), nullptr);
    std::size_t labels = 0;
    const int gap = SmallestLabelGap(dc, labels);
    ASSERT_GE(labels, 5u) << "too few x labels to read the axis";
    EXPECT_GT(gap, 0) << "neighbouring x labels overlap";
    desk.Screenshot(desk.ShotPath(QStringLiteral("vex-voltage-labels.png")));
}

// A timed run flat at 300000 mW: the view draws its curve and y labels with a finite scale, and
// the scale line gives numbers, not "inf".
TEST_F(ReadableGraphsDesktopTest, FlatTimedRunFarFromZeroKeepsItsCurve) {
    ClearTable();
    for (int r = 0; r < 10; ++r) {
        Doc().Cell(r, vex::COL_T) = 10.0f * r;
        Doc().Cell(r, vex::COL_ILASER_T) = 50.0f;
        Doc().Cell(r, vex::COL_P_T) = 300000.0f;
    }
    Doc().m_graphType = vex::GRAPH_P_T;
    ZoomAllByKeys();
    EXPECT_TRUE(std::isfinite(Doc().m_scaleY)) << "the view's own drawing kept an infinite scale";
    EXPECT_GT(Doc().m_scaleY, 0.0f);

    lab::RecordingDrawContext dc;
    Record(dc);
    int curve = 0;
    for (const Op& op : dc.OfKind(Kind::Segment)) curve += op.pen.width == 48;
    EXPECT_GE(curve, 9) << "no curve drawn";
    int yLabels = 0;
    bool scaleLine = false;
    for (const Op& op : dc.OfKind(Kind::Text)) {
        yLabels += op.align == (lab::ALIGN_RIGHT | lab::ALIGN_TOP) && IsNumber(op.text);
        if (op.text.rfind("Echx:", 0) == 0) {
            scaleLine = true;
            EXPECT_EQ(op.text.find("inf"), std::string::npos) << op.text;
            EXPECT_EQ(op.text.find("nan"), std::string::npos) << op.text;
        }
    }
    EXPECT_TRUE(scaleLine) << "no scale line";
    EXPECT_GE(yLabels, 3) << "no y labels";
    desk.Screenshot(desk.ShotPath(QStringLiteral("vex-flat-300000.png")));
}

}  // namespace
}  // namespace benchdesktop
