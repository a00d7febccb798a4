#include <QString>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "pattern/document/PatternPlotSource.h"
#include "pattern/shell/PatternPlotPainter.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/RecordingDrawContext.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

using Kind = lab::RecordingDrawContext::Kind;
using Op = lab::RecordingDrawContext::Op;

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

// The x tick labels: centred numeric texts hung under the x axis, left to right.
std::vector<Op> XLabels(const lab::RecordingDrawContext& dc) {
    std::map<int, std::vector<Op>> lines;
    for (const Op& op : dc.OfKind(Kind::Text))
        if (op.align == (lab::ALIGN_CENTRE | lab::ALIGN_TOP) && IsNumber(op.text))
            lines[op.y0].push_back(op);
    std::vector<Op> busiest;
    for (auto& [y, line] : lines)
        if (line.size() > busiest.size()) busiest = line;
    std::sort(busiest.begin(), busiest.end(), [](const Op& a, const Op& b) { return a.x0 < b.x0; });
    return busiest;
}

using ReadableGraphsDesktopTest = PatternDesktopTest;

// A cartesian view zoomed from the keyboard and a drag onto -2.5 to -2.3 degrees: the x labels
// stand apart, where they once ran together as "-2.50-2.40-2.30".
TEST_F(ReadableGraphsDesktopTest, ZoomedAngleLabelsStandApart) {
    goniax::CVexDoc& doc = Doc();
    // A fine scan from -3.1 to -1.9 degrees, one point every 0.02 degree, rising steadily.
    for (int r = 0; r < 61; ++r) {
        doc.Cell(r, 0) = -3.1f + 0.02f * r;
        doc.Cell(r, 1) = 1.0f + 0.1f * r;
    }
    goniax::CVexView& view = View();
    view.update();
    desk.Settle(300);

    ASSERT_TRUE(desk.Key("alt+z"));
    ASSERT_TRUE(WaitForMenu("&Zoom"));
    ASSERT_TRUE(desk.Key("f"));
    ASSERT_TRUE(WaitForNoMenu());
    desk.Settle(200);
    ASSERT_EQ(view.m_zoomMode, 0);
    // Rows 30 to 40: -2.5 to -2.3 degrees, raw heights 4.0 to 5.0.
    const float ux = doc.m_unitX, uy = doc.m_unitY;
    desk.Drag(&view, PixelOf(-2.505f * ux, 5.2f * uy), PixelOf(-2.295f * ux, 3.8f * uy));
    ASSERT_TRUE(desk.WaitUntil([&] { return view.m_zoomXMin > -1e9f; })) << "no zoom";
    EXPECT_NEAR(view.m_zoomXMin, -2.5f, 0.02f);
    EXPECT_NEAR(view.m_zoomXMax, -2.3f, 0.02f);
    desk.Settle(300);

    // The view's drawing of curve 1 in that window, recorded with the same source and style.
    lab::RecordingDrawContext dc;
    goniax::PatternPlotSource source(doc);
    lab::CPlot plot(dc, source, lab::PATTERN_STYLE, lab::CPlot::SCREEN_UNITS_PER_MM);
    plot.SetWindow(view.m_zoomXMin, view.m_zoomYMin, view.m_zoomXMax, view.m_zoomYMax);
    plot.SetTitle(goniax::DIAGRAM_TITLE);
    plot.SetXColumn(0, 0, "[1] a(°)");
    plot.SetYColumn(0, 1, doc.m_curves[0].m_curveTitle + doc.m_unitLabel);
    ASSERT_EQ(plot.DrawCartesian(), 0);

    const std::vector<Op> labels = XLabels(dc);
    ASSERT_GE(labels.size(), 3u) << "too few x labels to read the axis";
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const int w0 = dc.TextWidth(labels[i - 1].font, labels[i - 1].text);
        const int w1 = dc.TextWidth(labels[i].font, labels[i].text);
        EXPECT_GT(labels[i].x0 - labels[i - 1].x0 - (w0 + w1) / 2, 0)
            << labels[i - 1].text << " and " << labels[i].text << " overlap";
    }
    desk.Screenshot(desk.ShotPath(QStringLiteral("goniax-zoomed-angle-labels.png")));
}

}  // namespace
}  // namespace patterndesktop
