#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "bench/shell/BenchPlotPainter.h"
#include "shared/ui/output/QtDrawContext.h"
#include "shared/ui/shell/MdiChild.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

int DarkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 60;
    return n;
}

using ZoomWindowDesktopTest = BenchDesktopTest;

// "Zoom fenêtre" from the keyboard on a rectangle around a single point: the graph stays as it
// was (frame, axes, labels, curve) and the status bar says why.
TEST_F(ZoomWindowDesktopTest, RectangleWithOnePointKeepsTheGraph) {
    vex::CVexView& view = View();
    const int darkBefore = DarkPixels(view.grab().toImage());
    ASSERT_GT(darkBefore, 1000) << "no graph to start from";
    const float scaleX = Doc().m_scaleX;

    ASSERT_TRUE(desk.Key("alt+z"));
    ASSERT_TRUE(WaitForMenu("&Zoom"));
    ASSERT_TRUE(desk.Key("f"));
    ASSERT_TRUE(WaitForNoMenu());
    desk.Settle(200);
    ASSERT_EQ(view.m_zoomArm, 0);

    // Row 4 only: (40 mA, 8 mW); rows 3 and 5 lie outside.
    const QPoint low = PixelOf(Current(4) - 3, Power(4) - 1);
    const QPoint high = PixelOf(Current(4) + 3, Power(4) + 1);
    desk.Drag(&view, low, high);
    ASSERT_TRUE(desk.WaitUntil([&] { return view.m_zoomArm == -1; }))
        << "the rectangle was not taken";
    desk.Settle(200);
    EXPECT_EQ(view.m_zoomXMin, -1e10f);
    EXPECT_EQ(view.m_zoomXMax, 1e10f);
    EXPECT_EQ(Doc().m_scaleX, scaleX);
    const QString status = Frame().Pane(0)->text();
    EXPECT_TRUE(status.startsWith(QString::fromUtf8("Zoom impossible"))) << status.toStdString();
    EXPECT_GT(DarkPixels(view.grab().toImage()), darkBefore * 9 / 10) << "the view went blank";
    desk.Screenshot(desk.ShotPath(QStringLiteral("vex-zoom-one-point.png")));

    // A rectangle over four points still zooms.
    ASSERT_TRUE(desk.Key("alt+z"));
    ASSERT_TRUE(WaitForMenu("&Zoom"));
    ASSERT_TRUE(desk.Key("f"));
    ASSERT_TRUE(WaitForNoMenu());
    desk.Settle(200);
    desk.Drag(&view, PixelOf(Current(2), Power(2)) + QPoint(-6, 6),
              PixelOf(Current(5), Power(5)) + QPoint(6, -6));
    EXPECT_TRUE(desk.WaitUntil([&] { return view.m_zoomXMin > -1e9f; }));
}

// Eight documents under "Mosaïque": each window is small, but its text keeps a legible size,
// larger than the page's scale would give it (which a PNG file of that size keeps).
TEST_F(ZoomWindowDesktopTest, TiledWindowsKeepTheirTextLegible) {
    for (int i = 1; i < 8; ++i) {
        ASSERT_TRUE(desk.Key("ctrl+n"));
        ASSERT_TRUE(desk.WaitUntil([&] { return Frame().Children().size() == i + 1; }));
        Fill(Doc());
    }
    ASSERT_TRUE(desk.Key("alt+n"));
    ASSERT_TRUE(WaitForMenu(QString::fromUtf8("Fe&nêtre")));
    ASSERT_TRUE(desk.Key("m"));
    ASSERT_TRUE(WaitForNoMenu());
    desk.Settle(300);

    // The tile where the page's scale gives the smallest text: pixels per mm of the frame.
    const auto pixelsPerMm = [](const vex::CVexView* v) {
        return std::min(v->width() / 270.0, v->height() / 195.0);
    };
    vex::CVexView* smallest = nullptr;
    for (lab::MdiChild* child : Frame().Children()) {
        auto* v = qobject_cast<vex::CVexView*>(child->widget());
        if (v && (!smallest || pixelsPerMm(v) < pixelsPerMm(smallest))) smallest = v;
    }
    ASSERT_NE(smallest, nullptr);
    vex::CVexView& view = *smallest;
    // At the page's scale the 4.5 mm label font would be under 9 pixels high.
    ASSERT_LT(pixelsPerMm(&view) * 4.5, 9.0) << "the windows were not tiled";
    view.update();
    desk.Settle(100);
    const QImage shown = view.grab().toImage();
    QImage file(view.size(), QImage::Format_RGB32);
    file.fill(Qt::white);
    {
        QPainter painter(&file);
        vex::CVexDoc& doc = *view.GetDocument();
        vex::DrawBenchDocument(painter, doc, doc.m_graphType,
                               lab::ScreenPlotMapping(file.width(), file.height(), doc));
    }
    EXPECT_GT(DarkPixels(shown), DarkPixels(file) * 11 / 10)
        << "the window's text is no larger than the page's scale";
    desk.Screenshot(desk.ShotPath(QStringLiteral("vex-mosaic-eight.png")));
}

}  // namespace
}  // namespace benchdesktop
