#include <QImage>

#include "tests/desktop/FrameEdges.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace {

using PatternFrameEdges = patterndesktop::PatternDesktopTest;

// The page frame fills the client area's limiting dimension: its far edge lies on the last row
// or column of pixels and must still be drawn, as the other three are, on the screen itself.
TEST_F(PatternFrameEdges, EveryEdgeOfThePageFrameShowsOnTheScreen) {
    ASSERT_TRUE(desk.WaitUntil([&] { return View().isVisible() && View().width() > 0; }));
    desk.Settle(200);
    const QImage shot = desktop::ScreenImageOf(desk, &View());
    shot.save(desk.ShotPath("pattern-frame-edges.png"));
    const goniax::CVexDoc& d = Doc();
    desktop::ExpectFrameEdgesDrawn(shot, d.m_xMax - d.m_xMin, d.m_yMax - d.m_yMin);
}

}  // namespace
