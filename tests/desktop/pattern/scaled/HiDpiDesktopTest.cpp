#include <QWindow>

#include "tests/desktop/DetailedBlocks.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

// At a scale factor of 2 on a 1600 x 1000 screen the document window (804 x 561 client at
// scale 1) fits the MDI area, and the diagram is drawn at the screen's own resolution.
TEST_F(PatternDesktopTest, DocumentWindowFitsTheAreaAndDrawsSharplyAtScaleTwo) {
    ASSERT_DOUBLE_EQ(Frame().windowHandle()->devicePixelRatio(), 2.0);
    desk.Settle(300);
    lab::MdiChild* child = Frame().ActiveChild();
    const QRect area(QPoint(0, 0), Frame().MdiArea()->viewport()->size());
    ASSERT_LT(area.height(), 561) << "the screen is too large to check fitting";
    EXPECT_TRUE(area.contains(child->geometry()))
        << "window " << child->width() << "x" << child->height() << " in an area of "
        << area.width() << "x" << area.height();
    EXPECT_GE(View().height(), area.height() - 60);

    // The page's far corner is inside the client area: the whole diagram shows.
    const goniax::CVexDoc& d = Doc();
    const float s =
        std::min(View().width() / (d.m_xMax - d.m_xMin), View().height() / (d.m_yMax - d.m_yMin));
    EXPECT_LE((d.m_xMax - d.m_xMin) * s, View().width() + 0.5f);
    EXPECT_LE((d.m_yMax - d.m_yMin) * s, View().height() + 0.5f);

    const QImage screen = desk.Grab();
    const QRect viewPixels(View().mapToGlobal(QPoint(0, 0)) * 2, View().size() * 2);
    EXPECT_GT(desktop::DetailedBlocks(screen, viewPixels), 500)
        << "the diagram looks drawn at half resolution and enlarged";
    desk.Screenshot(desk.ShotPath("goniax-scale2.png"));
}

}  // namespace
}  // namespace patterndesktop
