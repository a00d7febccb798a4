#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

enum class Way { Keyboard, Mouse };

struct ZoomCase {
    const char* name;
    Way way;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.name;
}

class BenchZoomFromTheMenu : public BenchDesktopTest,
                             public ::testing::WithParamInterface<ZoomCase> {
protected:
    void Arm(Way way) {
        if (way == Way::Keyboard) {
            ASSERT_TRUE(desk.Key("alt+z"));
            ASSERT_TRUE(WaitForMenu("&Zoom"));
            ASSERT_TRUE(desk.Key("f"));
            ASSERT_TRUE(WaitForNoMenu());
        } else {
            ASSERT_TRUE(ChooseWithMouse("&Zoom", 32771));
        }
    }
};

// "Zoom fenêtre" chosen from the menu arms a zoom that the next drag uses, although closing the
// menu repaints the view; looking into the Zoom menu again does not cancel it; the drawing after
// the rectangle ends the arm.
TEST_P(BenchZoomFromTheMenu, ArmsTheZoomTheNextDragUses) {
    vex::CVexView& view = View();
    // A point read first, as a user does: the view has the focus and a reference point.
    desk.Click(&view, PixelOf(Current(7), Power(7)));
    ASSERT_TRUE(desk.WaitUntil([&] { return Doc().m_window.m_refX != 0; }));
    const int16_t refX = Doc().m_window.m_refX;

    Arm(GetParam().way);
    desk.Settle(200);  // the view repaints as the menu closes and focus comes back
    EXPECT_EQ(view.m_zoomArm, 0);

    ASSERT_TRUE(desk.Key("alt+z"));  // only looking
    ASSERT_TRUE(WaitForMenu("&Zoom"));
    EXPECT_TRUE(lab::FindCommand(&Frame(), 32771)->isChecked());
    ASSERT_TRUE(desk.Key("Escape"));
    ASSERT_TRUE(desk.Key("Escape"));
    ASSERT_TRUE(WaitForNoMenu());
    desk.Settle(200);
    EXPECT_EQ(view.m_zoomArm, 0) << "looking at the Zoom menu cancelled the zoom";

    const QPoint low = PixelOf(Current(1), Power(1)) + QPoint(-6, 6);
    const QPoint high = PixelOf(Current(5), Power(5)) + QPoint(6, -6);
    desk.Drag(&view, low, high);
    ASSERT_TRUE(desk.WaitUntil([&] { return view.m_zoomXMin > -1e9f; }))
        << "the drag read a point instead of zooming";
    EXPECT_NEAR(view.m_zoomXMin, Current(1), 3.0f);
    EXPECT_NEAR(view.m_zoomXMax, Current(5), 3.0f);
    EXPECT_LT(view.m_zoomYMin, Power(1) + 0.5f);
    EXPECT_GT(view.m_zoomYMax, Power(5) - 0.5f);
    EXPECT_EQ(Doc().m_window.m_refX, refX) << "the zoom drag also read a point";
    EXPECT_TRUE(desk.WaitUntil([&] { return view.m_zoomArm == -1; }))
        << "the drawing after the rectangle did not end the arm";
    desk.Screenshot(desk.ShotPath(QStringLiteral("vex-zoom-%1.png").arg(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Ways, BenchZoomFromTheMenu,
                         ::testing::Values(ZoomCase{"keyboard", Way::Keyboard},
                                           ZoomCase{"mouse", Way::Mouse}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace benchdesktop
