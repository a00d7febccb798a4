#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

enum class Way { MenuKeyboard, MenuMouse, ContextMenu };

struct ZoomCase {
    const char* name;
    Way way;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.name;
}

class PatternZoomFromAMenu : public PatternDesktopTest,
                             public ::testing::WithParamInterface<ZoomCase> {
protected:
    void Arm(Way way) {
        switch (way) {
            case Way::MenuKeyboard:
                ASSERT_TRUE(desk.Key("alt+z"));
                ASSERT_TRUE(WaitForMenu("&Zoom"));
                ASSERT_TRUE(desk.Key("f"));
                ASSERT_TRUE(WaitForNoMenu());
                break;
            case Way::MenuMouse:
                ASSERT_TRUE(ChooseWithMouse("&Zoom", 32771));
                break;
            case Way::ContextMenu:
                desk.Click(&View(), QPoint(View().width() - 60, 60), Qt::RightButton);
                ASSERT_TRUE(WaitForAnyMenu());
                ASSERT_TRUE(ClickEntry(32794));
                break;
        }
    }
};

// "Zoom fenêtre" from the Zoom menu (keys or mouse) or from the view's context menu, once a
// point has been clicked, arms a zoom that the next drag uses, although closing the menu
// repaints the view; looking into the Zoom menu does not cancel it; the drawing after the
// rectangle ends the arm.
TEST_P(PatternZoomFromAMenu, ArmsTheZoomTheNextDragUses) {
    goniax::CVexView& view = View();
    desk.Click(&view, PixelOfRow(20));
    ASSERT_TRUE(desk.WaitUntil([&] { return Doc().m_refX != 0; }));

    Arm(GetParam().way);
    desk.Settle(200);
    EXPECT_EQ(view.m_zoomMode, 0);

    ASSERT_TRUE(desk.Key("alt+z"));  // only looking
    ASSERT_TRUE(WaitForMenu("&Zoom"));
    EXPECT_TRUE(lab::FindCommand(&Frame(), 32771)->isChecked());
    ASSERT_TRUE(desk.Key("Escape"));
    ASSERT_TRUE(desk.Key("Escape"));
    ASSERT_TRUE(WaitForNoMenu());
    desk.Settle(200);
    EXPECT_EQ(view.m_zoomMode, 0) << "looking at the Zoom menu cancelled the zoom";

    // Around the peak: rows 20 to 40 (-10 to +10 degrees), raw heights 0.5 to 2.1.
    const float ux = Doc().m_unitX, uy = Doc().m_unitY;
    const QPoint from = PixelOf(Doc().Cell(20, 0) * ux, 2.1f * uy);
    const QPoint to = PixelOf(Doc().Cell(40, 0) * ux, 0.5f * uy);
    const float markX = Doc().m_markX;
    desk.Drag(&view, from, to);
    ASSERT_TRUE(desk.WaitUntil([&] { return view.m_zoomXMin > -1e9f; }))
        << "the drag read a point instead of zooming";
    EXPECT_NEAR(view.m_zoomXMin, Doc().Cell(20, 0), 1.5f);
    EXPECT_NEAR(view.m_zoomXMax, Doc().Cell(40, 0), 1.5f);
    EXPECT_NEAR(view.m_zoomYMin, 0.5f, 0.1f);
    EXPECT_NEAR(view.m_zoomYMax, 2.1f, 0.1f);
    EXPECT_EQ(Doc().m_markX, markX) << "the zoom drag also marked a point";
    EXPECT_TRUE(desk.WaitUntil([&] { return view.m_zoomMode == -1; }))
        << "the drawing after the rectangle did not end the arm";
    desk.Screenshot(desk.ShotPath(QStringLiteral("goniax-zoom-%1.png").arg(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Ways, PatternZoomFromAMenu,
                         ::testing::Values(ZoomCase{"keyboard", Way::MenuKeyboard},
                                           ZoomCase{"mouse", Way::MenuMouse},
                                           ZoomCase{"context", Way::ContextMenu}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace patterndesktop
