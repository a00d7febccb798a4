#include <QScreen>
#include <QWindow>

#include "tests/desktop/DetailedBlocks.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

// At a scale factor of 2 on a 1600 x 1000 screen the document window (800 x 601 at scale 1)
// fits the MDI area, and the graph is drawn at the screen's own resolution.
TEST_F(BenchDesktopTest, DocumentWindowFitsTheAreaAndDrawsSharplyAtScaleTwo) {
    ASSERT_DOUBLE_EQ(Frame().windowHandle()->devicePixelRatio(), 2.0);
    desk.Settle(300);
    lab::MdiChild* child = Frame().ActiveChild();
    const QRect area(QPoint(0, 0), Frame().MdiArea()->viewport()->size());
    ASSERT_LT(area.height(), 601) << "the screen is too large to check fitting";
    EXPECT_TRUE(area.contains(child->geometry()))
        << "window " << child->width() << "x" << child->height() << " in an area of "
        << area.width() << "x" << area.height();
    EXPECT_GE(View().height(), area.height() - 60);

    // The whole page frame is in the view: its far corner maps inside the client area.
    const lab::PixelPoint corner = View().LogicalToPixel({Doc().m_xMax, Doc().m_yMin});
    EXPECT_LE(corner.x, View().width());
    EXPECT_LE(corner.y, View().height());

    const QImage screen = desk.Grab();
    const QPoint origin = View().mapToGlobal(QPoint(0, 0)) * 2;
    const QRect viewPixels(origin, View().size() * 2);
    EXPECT_GT(desktop::DetailedBlocks(screen, viewPixels), 500)
        << "the graph looks drawn at half resolution and enlarged";
    desk.Screenshot(desk.ShotPath("vex-scale2.png"));
}

}  // namespace
}  // namespace benchdesktop
