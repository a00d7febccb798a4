#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shared/plot/CPlot.h"
#include "shared/plot/PlotLayout.h"
#include "shared/plot/RecordingDrawContext.h"
#include "tests/plot/PlotFixtures.h"

namespace {

using lab::CPlot;
using Kind = lab::RecordingDrawContext::Kind;
using Op = lab::RecordingDrawContext::Op;

constexpr int BENCH_LABEL_HEIGHT = 450;  // the 4.5 mm label font, screen units

// A bench document with one curve on graph `graph`, columns 0 and 1.
struct BenchGraph {
    labtest::TableDocument doc{50, 12, 270, 195};
    labtest::TableGraphs graphs{50};
    lab::RecordingDrawContext dc;
    int16_t graph;

    BenchGraph(int16_t g, const char* xName, const char* yName) : graph(g) {
        doc.m_graphs = &graphs;
        graphs.Define(g, 0, 0, xName, 1, yName);
    }
    int16_t Draw(const std::string& title = "BANC DE TEST LASER: P=f(Vlaser)") {
        CPlot plot(dc, doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
        const int16_t result = plot.DrawCartesian(graph, title);
        plot.SaveState();
        return result;
    }
    // The x tick labels: texts centred and hung under the x axis at page y -2.5 mm.
    std::vector<Op> XLabels() const {
        std::vector<Op> out;
        for (const Op& op : dc.OfKind(Kind::Text))
            if (op.align == (lab::ALIGN_CENTRE | lab::ALIGN_TOP) && op.y0 == -250)
                out.push_back(op);
        std::sort(out.begin(), out.end(), [](const Op& a, const Op& b) { return a.x0 < b.x0; });
        return out;
    }
    std::vector<Op> Curve() const {
        std::vector<Op> out;
        for (const Op& op : dc.OfKind(Kind::Segment))
            if (op.pen.width == 48) out.push_back(op);
        return out;
    }
};

// The smallest free space between two neighbouring x labels, measured with the context's own
// text widths, in logical units.
int SmallestLabelGap(BenchGraph& g) {
    const std::vector<Op> labels = g.XLabels();
    int gap = 1 << 30;
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const int w0 = g.dc.TextWidth(labels[i - 1].font, labels[i - 1].text);
        const int w1 = g.dc.TextWidth(labels[i].font, labels[i].text);
        gap = std::min(gap, labels[i].x0 - labels[i - 1].x0 - (w0 + w1) / 2);
    }
    return gap;
}

// P=f(Vlaser) of points at 0, 30, 60 and 90 mA: a span of 1.99 V puts 0.1 V ticks 9.5 mm
// apart, too close for "-0.20" and "-0.10"; a span of 1.8 V gives 0.1 V ticks 10.6 mm apart,
// room enough, and stays as it was.
TEST(ReadableGraphsTest, CrowdedXLabelsGetADoubledStep) {
    struct Case {
        const char* what;
        float vLo, vHi;
        const char* firstLabel;  // the first positive x label
        std::size_t labels;
    };
    const Case cases[] = {
        {"crowded, 1.99 V span", -0.21f, 1.78f, "0.20", 12},
        {"roomy, 1.8 V span", 0.0f, 1.8f, "0.10", 24},
    };
    for (const Case& c : cases) {
        BenchGraph g(1, "Vlaser(V)", "P(mW)");
        const float v[] = {c.vLo, c.vLo + (c.vHi - c.vLo) * 0.4f, c.vLo + (c.vHi - c.vLo) * 0.8f,
                           c.vHi};
        g.doc.Fill(0, 1, {{v[0], 0.0f}, {v[1], 3.1f}, {v[2], 7.9f}, {v[3], 12.2f}});
        ASSERT_EQ(g.Draw(), 0) << c.what;
        const std::vector<Op> labels = g.XLabels();
        ASSERT_FALSE(labels.empty()) << c.what;
        EXPECT_GE(SmallestLabelGap(g), 100) << c.what << ": labels run together";
        EXPECT_EQ(labels.size(), c.labels) << c.what;
        const auto first =
            std::find_if(labels.begin(), labels.end(), [](const Op& op) { return op.x0 > 0; });
        ASSERT_NE(first, labels.end()) << c.what;
        EXPECT_EQ(first->text, c.firstLabel) << c.what;
    }
}

// The layout doubles the x step for as long as the measured labels would crowd, and not at
// all without a measure.
TEST(ReadableGraphsTest, LayoutDoublesTheStepUntilLabelsPart) {
    struct Case {
        const char* what;
        float labelWidth;  // mm, every label; negative: no measure given
        float stepX;
    };
    const Case cases[] = {
        {"no measure", -1, 0.1f},
        {"narrow labels", 5, 0.1f},
        {"labels 12 mm wide", 12, 0.2f},
        {"labels 30 mm wide", 30, 0.4f},
    };
    for (const Case& c : cases) {
        lab::CartesianOptions o;
        o.width = 270;
        o.height = 195;
        if (c.labelWidth >= 0) o.labelWidth = [&](const std::string&) { return c.labelWidth; };
        const lab::CartesianLayout l = lab::ComputeCartesianLayout({-0.21f, 1.78f, 0, 12.2f}, o);
        EXPECT_FLOAT_EQ(l.stepX, c.stepX) << c.what;
        const float spacing = l.scaleX * l.stepX;
        if (c.labelWidth >= 0) {
            EXPECT_GE(spacing, c.labelWidth + 1) << c.what;
        }
        // Everything else follows the step as a first layout with that step would have it.
        EXPECT_FLOAT_EQ(l.scaleX, static_cast<float>(200 / (1.78f - -0.21f) * 0.95)) << c.what;
        EXPECT_EQ(l.frame.xMin, l.scaleX / 0.95f * -0.21f - 40) << c.what;
        ASSERT_FALSE(l.xTicks.ticks.empty()) << c.what;
        EXPECT_FLOAT_EQ(l.xTicks.ticks.front().pos, spacing) << c.what;
    }
}

// The polar diagram's radius labels on the x axis follow the same rule with its one step.
TEST(ReadableGraphsTest, PolarLabelsDoubleTheStepUntilTheyPart) {
    struct Case {
        const char* what;
        float labelWidth;  // mm, every label; negative: no measure given
        float step;
    };
    const Case cases[] = {
        {"no measure", -1, 10.0f},
        {"narrow labels", 5, 10.0f},
        {"labels 25 mm wide", 25, 20.0f},
    };
    for (const Case& c : cases) {
        lab::LabelWidth width;
        if (c.labelWidth >= 0) width = [&](const std::string&) { return c.labelWidth; };
        const lab::PolarLayout l = lab::ComputePolarLayout({-50, 50, -5, 50}, 280, 195, width);
        EXPECT_FLOAT_EQ(l.step, c.step) << c.what;
        ASSERT_TRUE(l.xLabelled) << c.what;
        EXPECT_FLOAT_EQ(l.spacing, l.step * l.scale) << c.what;
        EXPECT_FLOAT_EQ(l.scale, static_cast<float>(2.5f * 0.85)) << c.what;
        ASSERT_FALSE(l.xTicks.ticks.empty()) << c.what;
        EXPECT_FLOAT_EQ(l.xTicks.ticks.front().pos, l.spacing) << c.what;
        // The circles follow the step: the first one lies one spacing out.
        ASSERT_FALSE(l.radii.empty()) << c.what;
        EXPECT_FLOAT_EQ(l.radii.front(), l.spacing) << c.what;
    }
}

// A flat run where 0.01 is lost in float (from 2^18 in magnitude on): the span is opened by a
// 2^-12 part of the value instead, and the graph keeps a finite scale, its curve on the page
// and its y labels. Where the 0.01 widening survives, the scale stays as it was.
TEST(ReadableGraphsTest, FlatRunFarFromZeroKeepsItsGraph) {
    struct Case {
        const char* what;
        float value;
        bool widenedByPart;
    };
    const Case cases[] = {
        {"300000 mW", 300000.0f, true},
        {"-300000", -300000.0f, true},
        {"5e7", 5e7f, true},
        {"2^18 (0.01 survives below)", 262144.0f, false},
        {"131072", 131072.0f, false},
        {"1000", 1000.0f, false},
    };
    for (const Case& c : cases) {
        BenchGraph g(3, "t(s)", "P(mW)");
        std::vector<std::pair<float, float>> points;
        for (int r = 0; r < 12; ++r) points.emplace_back(10.0f * r, c.value);
        g.doc.Fill(0, 1, points);
        ASSERT_EQ(g.Draw("PELTIER OFF: P=f(t)"), 0) << c.what;
        const lab::DrawingState& s = g.doc.m_state;
        ASSERT_TRUE(std::isfinite(s.m_scaleY)) << c.what;
        float hi = static_cast<float>(c.value + 0.01);
        float lo = static_cast<float>(c.value - 0.01);
        ASSERT_EQ(hi == lo, c.widenedByPart) << c.what;
        if (c.widenedByPart) {
            const float part = std::ldexp(std::fabs(c.value), -12);
            hi = c.value + part;
            lo = c.value - part;
        }
        EXPECT_EQ(s.m_scaleY, static_cast<float>((195.0f - 70) / (hi - lo) * 0.95)) << c.what;
        if (!c.widenedByPart) continue;
        // The curve is on the page, inside the frame.
        const std::vector<Op> curve = g.Curve();
        ASSERT_EQ(curve.size(), 11u) << c.what;
        const int top = static_cast<int>(s.m_yMax * 100), bottom = static_cast<int>(s.m_yMin * 100);
        EXPECT_LT(curve.front().y0, top) << c.what;
        EXPECT_GT(curve.front().y0, bottom) << c.what;
        int yLabels = 0;
        for (const Op& op : g.dc.OfKind(Kind::Text))
            if (op.align == (lab::ALIGN_RIGHT | lab::ALIGN_TOP) && op.x0 == -200) ++yLabels;
        EXPECT_GE(yLabels, 3) << c.what;
        for (const std::string& t : g.dc.Texts())
            EXPECT_EQ(t.find("inf"), std::string::npos) << c.what << ": " << t;
    }
}

// goniax after a +-60 degree scan stopped at +6 degrees: the y axis lies near the frame's right
// edge, and the title, drawn right of it, must still end inside the frame. A title with room
// stays 3 mm right of the axis.
TEST(ReadableGraphsTest, TitleStaysInsideThePage) {
    struct Case {
        const char* what;
        float aLo, aHi;
        bool moved;
    };
    const Case cases[] = {{"-60 to +6", -60, 6, true}, {"-60 to +60", -60, 60, false}};
    for (const Case& c : cases) {
        labtest::TableDocument doc(500, 10, 280, 195);
        std::vector<std::pair<float, float>> points;
        for (int i = 0; i <= 33; ++i) {
            const float a = c.aLo + (c.aHi - c.aLo) * static_cast<float>(i) / 33;
            points.emplace_back(a, static_cast<float>(50 * std::cos(a * 0.0174533)));
        }
        doc.Fill(0, 1, points);
        lab::RecordingDrawContext dc;
        CPlot plot(dc, doc, lab::PATTERN_STYLE, CPlot::SCREEN_UNITS_PER_MM);
        plot.SetTitle("DIAGRAMME D'EMISSION");
        plot.SetXColumn(0, 0, "[1] a(°)");
        plot.SetYColumn(0, 1, "[1] (?)");
        ASSERT_EQ(plot.DrawCartesian(), 0) << c.what;
        plot.SaveState();
        const Op* title = dc.FindText("DIAGRAMME D'EMISSION");
        ASSERT_NE(title, nullptr) << c.what;
        const int right = static_cast<int>(doc.m_state.m_xMax * 100);
        const int left = static_cast<int>(doc.m_state.m_xMin * 100);
        const int width = dc.TextWidth(title->font, title->text);
        EXPECT_LE(title->x0 + width, right) << c.what << ": the title is cut at the edge";
        EXPECT_GE(title->x0, left) << c.what;
        EXPECT_EQ(title->x0 != 300, c.moved) << c.what;
        // The y-axis name under it obeys the same edge.
        const Op* name = dc.FindText("[1] (?)*1e+001");
        ASSERT_NE(name, nullptr) << c.what;
        EXPECT_LE(name->x0 + dc.TextWidth(name->font, name->text), right) << c.what;
    }
}

// The recording surface measures like Arial: digits and the minus sign as that face sets them.
TEST(ReadableGraphsTest, RecordingSurfaceMeasuresLikeArial) {
    lab::RecordingDrawContext dc;
    const lab::FontSpec font{"Arial", BENCH_LABEL_HEIGHT, 500};
    EXPECT_EQ(dc.TextWidth(font, "0.10"), (3 * 1139 + 569) * BENCH_LABEL_HEIGHT / 2288);
    EXPECT_GT(dc.TextWidth(font, "-0.10"), dc.TextWidth(font, "0.10"));
    EXPECT_EQ(dc.TextWidth(font, ""), 0);
    // A UTF-8 sequence is one character.
    EXPECT_EQ(dc.TextWidth(font, "°"), dc.TextWidth(font, "a"));
    EXPECT_EQ(dc.TextWidth({"Arial", 900, 500}, "88"), 2 * dc.TextWidth(font, "88"));
}

// The zoom test of the views: whether the engine would draw the graph with a window.
TEST(ReadableGraphsTest, CartesianPointsInsideAWindow) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        bool drawable;
    };
    const Case cases[] = {
        {"everything", -1e10f, -1e10f, 1e10f, 1e10f, true},
        {"two points", 25, 0, 65, 100, true},
        {"one point", 25, 0, 35, 100, false},
        {"no point", 31, 0, 39, 100, false},
    };
    for (const Case& c : cases) {
        BenchGraph g(0, "Ilaser(mA)", "P(mW)");
        g.doc.Fill(0, 1, {{0, 0}, {30, 10}, {60, 25}, {90, 40}});
        CPlot plot(g.dc, g.doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
        plot.SetWindow(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(plot.HasCartesianPoints(0), c.drawable) << c.what;
        EXPECT_TRUE(g.dc.Ops().empty()) << c.what;
        EXPECT_EQ(g.dc.SettingChanges(), 0) << c.what;
    }
}

}  // namespace
