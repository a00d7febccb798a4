/*
 * Draws a page frame the way the plot engine does and checks that none of its four edges is lost,
 * first in an image in memory, then in a PNG file read back, then through the page size of a PDF.
 * For the images, the expected edge positions come from the same screen mapping that the drawing
 * uses, and the share of dark pixels along each edge is measured. The PDF is not rasterised; only
 * its media box is compared with the frame and the pen width.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string>

#include "shared/ui/output/PlotFileRenderer.h"
#include "shared/ui/output/QtDrawContext.h"
#include "tests/support/TestPaths.h"

namespace {

// The page frame as the plot engine draws it: four lines with the frame pen (0.2 mm), or the
// filled box of the polar diagram.
void DrawFrame(QPainter& painter, const lab::PlotMapping& mapping, const lab::DrawingState& frame,
               bool box) {
    lab::PlotPaintPass pass(painter, mapping, frame);
    lab::QtDrawContext& dc = pass.Context();
    const float u = mapping.unitsPerMm;
    // Page millimetres become whole logical units, cut towards zero. At 100 units per millimetre,
    // a 270 mm edge lies at 27000 and the 0.2 mm pen is 20 units wide.
    const auto pageX = [&](float mm) { return static_cast<int>(mm * u); };
    const lab::DrawObject pen = dc.CreatePen({static_cast<int>(u * 0.2f), lab::RGB_BLACK});
    const lab::DrawObject old = dc.SelectObject(pen);
    if (box) {
        dc.Rectangle(pageX(frame.m_xMin), pageX(frame.m_yMax), pageX(frame.m_xMax),
                     pageX(frame.m_yMin));
    } else {
        dc.MoveTo(pageX(frame.m_xMin), pageX(frame.m_yMin));
        dc.LineTo(pageX(frame.m_xMax), pageX(frame.m_yMin));
        dc.LineTo(pageX(frame.m_xMax), pageX(frame.m_yMax));
        dc.LineTo(pageX(frame.m_xMin), pageX(frame.m_yMax));
        dc.LineTo(pageX(frame.m_xMin), pageX(frame.m_yMin));
    }
    // The former pen goes back in first, so that the context is not left holding a deleted one.
    dc.SelectObject(old);
    dc.DeleteObject(pen);
}

lab::DrawingState Frame(float widthMm, float heightMm) {
    lab::DrawingState f;
    f.m_xMin = 0;
    f.m_xMax = widthMm;
    f.m_yMin = 0;
    f.m_yMax = heightMm;
    return f;
}

// Share of pixels darker than mid-grey, from 0 to 1. Both ends are counted, hence the + 1: rows 2
// to 574 make 573 pixels. The range must hold at least one row.
double DarkShareOfColumn(const QImage& image, int x, int y0, int y1) {
    int dark = 0;
    for (int y = y0; y <= y1; ++y) dark += qGray(image.pixel(x, y)) < 128;
    return static_cast<double>(dark) / (y1 - y0 + 1);
}

double DarkShareOfRow(const QImage& image, int y, int x0, int x1) {
    int dark = 0;
    for (int x = x0; x <= x1; ++x) dark += qGray(image.pixel(x, y)) < 128;
    return static_cast<double>(dark) / (x1 - x0 + 1);
}

// Each edge of the frame is a line of dark pixels inside the image, where the mapping puts it.
void ExpectFourEdges(const QImage& image, const lab::DrawingState& frame) {
    const lab::PlotMapping m = lab::ScreenPlotMapping(image.width(), image.height(), frame);
    // An edge that falls just past the image, such as at 800 in a width of 800, is looked for in
    // the last column, 799.
    const int right = std::min(
        image.width() - 1, static_cast<int>((frame.m_xMax - frame.m_xMin) * 100 * m.devicePerUnit));
    const int bottom = std::min(image.height() - 1, static_cast<int>((frame.m_yMax - frame.m_yMin) *
                                                                     100 * m.devicePerUnit));
    // Rounding can put the line on the computed pixel or on the one before it, so the darker of
    // the two counts.
    const auto best = [](auto share, int at) { return std::max(share(at), share(at - 1)); };
    // Two pixels are left out at each end, so that the crossing edges at the corners do not add to
    // the share.
    const auto column = [&](int x) { return DarkShareOfColumn(image, x, 2, bottom - 2); };
    const auto row = [&](int y) { return DarkShareOfRow(image, y, 2, right - 2); };
    EXPECT_GT(column(0), 0.95) << "left edge";
    EXPECT_GT(best(column, right), 0.95) << "right edge at " << right;
    EXPECT_GT(row(0), 0.95) << "top edge";
    EXPECT_GT(best(row, bottom), 0.95) << "bottom edge at " << bottom;
}

struct EdgeCase {
    int width, height;
    float frameWidthMm, frameHeightMm;
    bool box;
};

// The bench and pattern views, then the two --render images.
const EdgeCase EDGE_CASES[] = {
    {800, 577, 270, 195, false}, {800, 557, 280, 195, true}, {800, 577, 270, 195, true},
    {800, 601, 270, 195, false}, {804, 561, 280, 195, true},
};

TEST(PlotFrameEdges, AllFourEdgesShowOnTheViewSizes) {
    for (const EdgeCase& c : EDGE_CASES) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.box ? " box" : ""));
        QImage image(c.width, c.height, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and stray dark ones could pass for an edge.
        image.fill(Qt::white);
        const lab::DrawingState frame = Frame(c.frameWidthMm, c.frameHeightMm);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            DrawFrame(painter, lab::ScreenPlotMapping(c.width, c.height, frame), frame, c.box);
        }
        ExpectFourEdges(image, frame);
    }
}

TEST(PlotFrameEdges, AllFourEdgesReachThePngFile) {
    const std::string dir = labtest::TempDir();
    for (const EdgeCase& c : EDGE_CASES) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Each case overwrites the same file, so it has to be read back before the next one is
        // drawn.
        const QString path = QString::fromStdString(dir + "/frame.png");
        const lab::DrawingState frame = Frame(c.frameWidthMm, c.frameHeightMm);
        std::string error;
        ASSERT_TRUE(lab::RenderPlotFile(
            path, QSize(c.width, c.height), QSizeF(c.frameWidthMm, c.frameHeightMm),
            [&](QPainter& p, const lab::PlotMapping& m) { DrawFrame(p, m, frame, c.box); }, &error))
            << error;
        const QImage image(path);
        // An image that failed to load has an empty size, so the test stops here before reading
        // pixels from it.
        ASSERT_EQ(image.size(), QSize(c.width, c.height));
        ExpectFourEdges(image, frame);
    }
}

// The page's size in millimetres from the PDF's media box.
QSizeF PdfPageMm(const QString& path) {
    QFile file(path);
    // On failure the default QSizeF is returned, whose sides are -1, so the caller's lower bounds
    // fail.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto match = box.match(QString::fromLatin1(file.readAll()));
    if (!match.hasMatch()) return {};
    // PDF lengths are in points, 72 to the inch: 766 points give 766 * 25.4 / 72, about 270.2 mm.
    return {match.captured(1).toDouble() * 25.4 / 72, match.captured(2).toDouble() * 25.4 / 72};
}

TEST(PlotFrameEdges, PdfPageHoldsTheWholeFrameAndItsPen) {
    const std::string dir = labtest::TempDir();
    for (const QSizeF frameMm : {QSizeF(270, 195), QSizeF(280, 195)}) {
        const QString path = QString::fromStdString(dir + "/frame.pdf");
        const lab::DrawingState frame =
            Frame(static_cast<float>(frameMm.width()), static_cast<float>(frameMm.height()));
        std::string error;
        ASSERT_TRUE(lab::RenderPlotFile(
            path, QSize(800, 601), frameMm,
            [&](QPainter& p, const lab::PlotMapping& m) { DrawFrame(p, m, frame, false); },
            &error));
        const QSizeF page = PdfPageMm(path);
        // Half the 0.2 mm pen lies outside the frame on each side.
        EXPECT_GE(page.width(), frameMm.width() + 0.2);
        // A 270 x 195 mm frame thus needs a page of at least 270.2 x 195.2 mm, while the checks
        // below reject one that reaches 273 or 198 mm.
        EXPECT_GE(page.height(), frameMm.height() + 0.2);
        EXPECT_LT(page.width(), frameMm.width() + 3);  // still printed at true size
        EXPECT_LT(page.height(), frameMm.height() + 3);
    }
}

}  // namespace
