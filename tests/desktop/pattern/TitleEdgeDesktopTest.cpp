#include <QImage>

#include "shared/plot/PageMap.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

using TitleEdgeDesktopTest = PatternDesktopTest;

// A +-60 degree scan stopped at +6 degrees puts the y axis near the right edge of the frame:
// the title "DIAGRAMME D'EMISSION", written right of that axis, still ends inside the view.
TEST_F(TitleEdgeDesktopTest, TitleOfAScanStoppedEarlyStaysInTheView) {
    goniax::CVexDoc& doc = Doc();
    for (int r = 0; r < doc.m_rowCapacity; ++r) doc.Cell(r, 0) = doc.Cell(r, 1) = 1e10f;
    for (int r = 0; r <= 66; ++r) {
        const float a = -60.0f + r;
        doc.Cell(r, 0) = a;
        doc.Cell(r, 1) = 2.0f * std::pow(std::cos(a * 3.14159f / 180), 4.0f);
    }
    // Maximised, so the last millimetre inside the frame spans several pixels.
    View().window()->activateWindow();
    Frame().ActiveChild()->showMaximized();
    View().update();
    desk.Settle(300);
    ASSERT_TRUE(desk.WaitUntil([&] { return Doc().m_originX == 0 && Doc().m_xMax < 60; }))
        << "the graph was not drawn with its crossing near the right edge";

    const QImage shown = View().grab().toImage();
    const lab::PageMap map = lab::PageMap::From(Doc());
    const int edge =
        map.PageToPixel(shown.width(), shown.height(), {map.frame.xMax, map.frame.yMax}).x;
    const float perMm = map.PixelsPerMm(shown.width(), shown.height());
    // The band of the last millimetre inside the frame's right edge line, over the top half
    // (below the frame's top line) where the title and the y-axis names are written, holds no
    // text.
    int ink = 0;
    const int from = edge - static_cast<int>(perMm * 0.7f), to = edge - 2;
    for (int y = 3; y < shown.height() / 2; ++y)
        for (int x = from; x <= to; ++x) ink += qGray(shown.pixel(x, y)) < 60;
    EXPECT_EQ(ink, 0) << "text runs into the frame's edge";
    desk.Screenshot(desk.ShotPath(QStringLiteral("goniax-title-edge.png")));
}

}  // namespace
}  // namespace patterndesktop
