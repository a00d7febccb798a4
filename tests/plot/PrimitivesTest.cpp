#include <gtest/gtest.h>

#include "shared/plot/CPlot.h"
#include "shared/plot/PowersOfTen.h"
#include "shared/plot/RecordingDrawContext.h"
#include "tests/plot/PlotFixtures.h"

namespace {

using lab::CPlot;
using Kind = lab::RecordingDrawContext::Kind;

TEST(PowersOfTenTest, CandidatesSitBelowTheExactPowers) {
    EXPECT_EQ(lab::AxisMultiplier(1.5f), 0.99999994f);
    EXPECT_EQ(lab::AxisMultiplier(100.0f), 0.099999994f);
    EXPECT_EQ(lab::AxisMultiplier(50.0f), 0.099999994f);
    EXPECT_EQ(lab::AxisMultiplier(-50.0f), 0.099999994f);
    EXPECT_EQ(lab::AxisMultiplier(1.0f), 9.999999f);
    EXPECT_EQ(lab::AxisMultiplier(0.5f), 9.999999f);
    EXPECT_EQ(lab::AxisMultiplier(0.0f), 1.0f);
    EXPECT_EQ(lab::AxisMultiplier(-0.0f), 1.0f);
    EXPECT_EQ(lab::FirstFloatPowerAbove(2.0f), 0.99999994f);
    EXPECT_EQ(lab::FirstFloatPowerAbove(150.0f), 0.0099999998f);
    // Exactly 1 after a power of ten: below the power in float, above it in double.
    EXPECT_EQ(lab::FirstFloatPowerAbove(1.0f), 9.999999f);
    EXPECT_GT(lab::FirstDoublePowerAbove(1.0f), 1.0);
    EXPECT_LT(lab::FirstDoublePowerAbove(1.0f), 1.0000001);
}

TEST(PowersOfTenTest, UnreachableValuesEndTheSearch) {
    EXPECT_GT(lab::FirstFloatPowerAbove(-1.0f), 1e30f);
    EXPECT_GT(lab::FirstDoublePowerAbove(0.0f), 1e30);
}

TEST(PrimitivesTest, CoordinatesAreTruncatedTowardZero) {
    labtest::TableDocument doc(1, 1, 270, 195);
    lab::RecordingDrawContext dc;
    CPlot screen(dc, doc, lab::BENCH_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    EXPECT_EQ(screen.ToLogical(0.004f), 0);
    EXPECT_EQ(screen.ToLogical(-0.004f), 0);
    EXPECT_EQ(screen.ToLogical(-1.239f), -123);
    EXPECT_EQ(screen.ToLogical(1e20f), 1000000000);
    CPlot printer(dc, doc, lab::BENCH_STYLE, CPlot::PRINT_UNITS_PER_MM);
    EXPECT_EQ(printer.ToLogical(1.0f), 56);
    EXPECT_EQ(printer.ToLogical(270.0f), 15307);
}

TEST(PrimitivesTest, BoxOutlineAndCircle) {
    labtest::TableDocument doc(1, 1, 270, 195);
    lab::RecordingDrawContext dc;
    CPlot plot(dc, doc, lab::PATTERN_STYLE, CPlot::SCREEN_UNITS_PER_MM);
    plot.Box(1, 2, 3, 4);
    plot.Outline(1, 2, 3, 4);
    plot.Circle(400, 0, 10);
    const auto& ops = dc.Ops();
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].kind, Kind::Rectangle);
    EXPECT_EQ(std::vector<int>({ops[0].x0, ops[0].y0, ops[0].x1, ops[0].y1}),
              std::vector<int>({100, 400, 300, 200}));
    const std::vector<std::vector<int>> outline = {
        {100, 200, 300, 200}, {300, 200, 300, 400}, {300, 400, 100, 400}, {100, 400, 100, 200}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::vector<int>({ops[1 + i].x0, ops[1 + i].y0, ops[1 + i].x1, ops[1 + i].y1}),
                  outline[i]);
    // 39000 and 41000 logical units do not fit in 16 bits.
    EXPECT_EQ(ops[5].kind, Kind::Arc);
    EXPECT_EQ(ops[5].x0, static_cast<int16_t>(39000));
    EXPECT_EQ(ops[5].x1, static_cast<int16_t>(41000));
    EXPECT_EQ(ops[5].y0, 1000);
    EXPECT_EQ(ops[5].y1, -1000);
    EXPECT_EQ(ops[5].startX, ops[5].x0);
    EXPECT_EQ(ops[5].endX, ops[5].x0);
    EXPECT_EQ(ops[5].startY, 0);
}

TEST(PrimitivesTest, ObjectMisuseIsCounted) {
    lab::RecordingDrawContext dc;
    const lab::DrawObject pen = dc.CreatePen({5, lab::RGB_BLUE});
    const lab::DrawObject old = dc.SelectObject(pen);
    EXPECT_EQ(old, lab::BasicDrawContext::STOCK_PEN);
    dc.DeleteObject(pen);  // still selected
    EXPECT_EQ(dc.Faults(), 1);
    dc.SelectObject(old);
    dc.DeleteObject(pen);
    dc.DeleteObject(lab::BasicDrawContext::STOCK_FONT);
    EXPECT_EQ(dc.Faults(), 2);
    EXPECT_EQ(dc.LiveObjects(), 0);
}

}  // namespace
