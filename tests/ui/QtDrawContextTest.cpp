/*
 * Draws through QtDrawContext into images in memory and judges the result by the ink found there.
 * The mappings from logical units to pixels are first checked as numbers; then text, pens and a
 * whole graph are drawn and their pixels boxed or counted. Logical y grows upwards while image
 * rows grow downwards, which is why many coordinates are negative. Pens and fonts follow one
 * order: create, select, draw, select the old one again, delete.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "shared/plot/CPlot.h"
#include "shared/ui/output/QtDrawContext.h"
#include "tests/plot/PlotFixtures.h"

namespace {

// Bounding box of the pixels darker than mid-grey.
QRect InkBox(const QImage& image) {
    // Uniting with a null rectangle gives the other one, so the box starts at the first dark pixel
    // and stays empty for an image without ink.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

// Compares the colour bytes only, leaving out the top one. The match is exact, so pixels blended
// at a smoothed edge do not count.
int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

TEST(QtDrawContextTest, ScreenMappingIsIsotropicOnTheFrame) {
    lab::DrawingState frame;  // 270 x 195 mm
    const lab::PlotMapping wide = lab::ScreenPlotMapping(800, 601, frame);
    // At 100 units a mm the frame is 27000 x 19500 units, and the smaller of the two ratios is
    // used so that all of it fits: 800 / 27000 = 0.0296 against 601 / 19500 = 0.0308. In the lower
    // window below, 300 / 19500 = 0.0154 is the smaller.
    EXPECT_DOUBLE_EQ(wide.devicePerUnit, 800.0 / 27000);
    EXPECT_EQ(wide.unitsPerMm, 100.0f);
    const lab::PlotMapping tall = lab::ScreenPlotMapping(800, 300, frame);
    EXPECT_DOUBLE_EQ(tall.devicePerUnit, 300.0 / 19500);
    const lab::PlotMapping print = lab::PrintPlotMapping(720);
    // Half a pixel a unit at 720 dots an inch makes 1440 units an inch, and 1440 / 25.4 =
    // 56.692913 units a mm.
    EXPECT_DOUBLE_EQ(print.devicePerUnit, 0.5);
    EXPECT_FLOAT_EQ(print.unitsPerMm, 56.692913f);
    EXPECT_TRUE(print.printing);
}

TEST(QtDrawContextTest, TextAlignmentAnchorsTheRightCorner) {
    struct Case {
        int align;
        bool right, top;
    };
    for (const Case c : {Case{lab::ALIGN_RIGHT | lab::ALIGN_TOP, true, true},
                         Case{lab::ALIGN_LEFT | lab::ALIGN_BOTTOM, false, false}}) {
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        lab::PlotMapping m;
        // One pixel a unit, so that the sizes and distances below can be read directly as pixels.
        m.devicePerUnit = 1.0;
        lab::QtDrawContext dc(painter, m);
        dc.SetWindowOrigin(0, 200);  // logical (0, 200) at the top-left pixel
        const lab::DrawObject font = dc.CreateFont({"Arial", 40, 500});
        // SelectObject returns the object it replaces. That one is selected again before
        // DeleteObject, so the font is not deleted while in use.
        const lab::DrawObject old = dc.SelectObject(font);
        dc.SetTextAlign(c.align);
        dc.TextOut(200, 100, "HHHH");  // pixel (200, 100)
        // Read while the font is still selected, since the context sets it on the painter itself.
        const QFont used = painter.font();
        EXPECT_EQ(used.family(), "Arial");
        EXPECT_EQ(used.weight(), 500);
        const QFontMetricsF cell(used, &image);  // the height is the whole character cell
        EXPECT_NEAR(cell.ascent() + cell.descent(), 40, 1);
        dc.SelectObject(old);
        dc.DeleteObject(font);
        painter.end();
        const QRect ink = InkBox(image);
        ASSERT_FALSE(ink.isEmpty());
        // An H has a little blank space at its sides, so the ink stops near the anchor and not
        // exactly on it.
        if (c.right)
            EXPECT_NEAR(ink.right(), 200, 6);
        else
            EXPECT_NEAR(ink.left(), 200, 6);
        // Capitals start below the cell top (internal leading) and end on the baseline,
        // above the cell bottom.
        if (c.top) {
            EXPECT_GT(ink.top(), 100);
            EXPECT_LT(ink.top(), 112);
        } else {
            EXPECT_LT(ink.bottom(), 100);
            EXPECT_GT(ink.bottom(), 88);
        }
    }
}

TEST(QtDrawContextTest, PenWidthsAreWholePixels) {
    struct Case {
        int width;
        double devicePerUnit;
        int pixels;
    };
    // Widths are scaled and rounded to the nearest pixel: 48 x 0.0296 = 1.42 gives 1, and 11 x 0.5
    // = 5.5 gives 6.
    for (const Case c : {Case{48, 800.0 / 27000, 1}, Case{20, 1.0, 20}, Case{11, 0.5, 6}}) {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block destroys the context and then the painter before the image is read.
            QPainter painter(&image);
            lab::PlotMapping m;
            m.devicePerUnit = c.devicePerUnit;
            lab::QtDrawContext dc(painter, m);
            const lab::DrawObject pen = dc.CreatePen({c.width, lab::RGB_BLACK});
            const lab::DrawObject old = dc.SelectObject(pen);
            // Dividing by the scale puts the line at about row 50, from column 20 to 180, under
            // each mapping: at 0.5 pixel a unit, y is -100.
            const int y = static_cast<int>(-50 / c.devicePerUnit);
            dc.MoveTo(static_cast<int>(20 / c.devicePerUnit), y);
            dc.LineTo(static_cast<int>(180 / c.devicePerUnit), y);
            dc.SelectObject(old);
            dc.DeleteObject(pen);
        }
        int thickness = 0;
        // Column 100 is halfway along the line, well away from its ends, so the dark pixels there
        // are the pen's thickness alone.
        for (int y = 0; y < 100; ++y) thickness += qGray(image.pixel(100, y)) < 128;
        EXPECT_EQ(thickness, c.pixels) << c.width;
    }
}

TEST(QtDrawContextTest, CartesianGraphReachesTheImage) {
    labtest::TableDocument doc(50, 12, 270, 195);
    labtest::TableGraphs graphs(50);
    doc.m_graphs = &graphs;
    graphs.Define(0, 0, 0, "Ilaser(mA)", 2, "P(mW)");
    // Eleven points on a straight line, 0 to 100 in column 0 and 0 to 50 in column 2, the columns
    // given to Define above.
    for (int i = 0; i < 11; ++i) {
        doc.Cell(i, 0) = 10.0f * i;
        doc.Cell(i, 2) = 5.0f * i;
    }
    QImage image(800, 601, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const lab::PlotMapping m = lab::ScreenPlotMapping(800, 601, doc.m_state);
    {
        // The pass draws with the painter, so its block closes before painter.end().
        lab::PlotPaintPass pass(painter, m, doc.m_state);
        lab::CPlot plot(pass.Context(), doc, lab::BENCH_STYLE, pass.UnitsPerMm());
        ASSERT_EQ(plot.DrawCartesian(0, "TITRE"), 0);
        plot.SaveState();
        EXPECT_EQ(pass.Context().Faults(), 0);
    }
    painter.end();
    EXPECT_GT(CountColour(image, qRgb(255, 0, 0)), 300);  // the red curve
    // The frame's left edge (-40 mm) is the image's left edge: ink in the first columns.
    const QRect ink = InkBox(image);
    EXPECT_LE(ink.left(), 1);
    EXPECT_LE(ink.top(), 1);
}

}  // namespace

namespace {

// Ink height of "H" drawn in a 4.5 mm font under a mapping.
int CapitalHeight(const lab::PlotMapping& m) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        lab::QtDrawContext dc(painter, m);
        dc.SetWindowOrigin(0, 0);
        const lab::DrawObject font = dc.CreateFont({"Arial", 450, 500});
        const lab::DrawObject old = dc.SelectObject(font);
        dc.SetTextAlign(lab::ALIGN_LEFT | lab::ALIGN_TOP);
        // Divided by the scale, the position is pixel (20, 20) under any mapping, so the heights
        // compared differ only through the font.
        dc.TextOut(static_cast<int>(20 / m.devicePerUnit), static_cast<int>(-20 / m.devicePerUnit),
                   "HHH");
        dc.SelectObject(old);
        dc.DeleteObject(font);
    }
    return InkBox(image).height();
}

// A document window tiled small keeps its text legible; the same mapping for a file or the
// printer keeps fonts at the page's scale, and a large window is not touched.
TEST(QtDrawContextTest, WindowTextKeepsAMinimumHeight) {
    lab::DrawingState frame;  // 270 x 195 mm
    struct Case {
        const char* what;
        int width, height;
    };
    for (const Case c : {Case{"mosaic of eight", 200, 150}, Case{"a quarter", 400, 300}}) {
        // At 200 x 150 the scale is 200 / 27000, which makes the 450-unit cell 3.3 pixels high; at
        // 400 x 300 it is 6.7. Both are below the window's minimum, so the window mapping must
        // enlarge the text while its scale stays equal to the file's.
        const lab::PlotMapping file = lab::ScreenPlotMapping(c.width, c.height, frame);
        const lab::PlotMapping window = lab::WindowPlotMapping(c.width, c.height, frame);
        EXPECT_EQ(window.devicePerUnit, file.devicePerUnit) << c.what;
        EXPECT_EQ(file.minCellPixels, 0) << c.what;
        // Arial's capitals fill about 64 % of the cell: 10 pixels give 6.
        EXPECT_GE(CapitalHeight(window), 6) << c.what;
        EXPECT_LT(CapitalHeight(file), 6) << c.what;
    }
    // Here the cell is 450 x 1200 / 27000 = 20 pixels, already above the minimum, so both mappings
    // must give the same height.
    const lab::PlotMapping large = lab::ScreenPlotMapping(1200, 900, frame);
    EXPECT_EQ(CapitalHeight(lab::WindowPlotMapping(1200, 900, frame)), CapitalHeight(large));
    EXPECT_EQ(lab::PrintPlotMapping(300).minCellPixels, 0);
}

// The surface measures text with the font it draws with, at least the window's minimum.
TEST(QtDrawContextTest, TextWidthIsTheDrawnAdvance) {
    lab::DrawingState frame;
    QImage image(200, 150, QImage::Format_RGB32);
    // The painter only provides the surface for measuring; nothing is drawn, so the image needs no
    // fill.
    QPainter painter(&image);
    const lab::PlotMapping file = lab::ScreenPlotMapping(200, 150, frame);
    const lab::PlotMapping window = lab::WindowPlotMapping(200, 150, frame);
    lab::QtDrawContext fileDc(painter, file);
    lab::QtDrawContext windowDc(painter, window);
    const lab::FontSpec font{"Arial", 450, 500};
    // Widths come back in logical units, not pixels: about 919 here, which is under 7 pixels at
    // this scale.
    const int atScale = fileDc.TextWidth(font, "-0.20");
    // About 2.28 em of a font whose cell is 4.5 mm.
    EXPECT_NEAR(atScale, 2.28 * 450 / 1.117, 60);
    // The minimum raises the cell from 3.3 to 10 pixels, about three times, so half as wide again
    // is a cautious bound.
    EXPECT_GT(windowDc.TextWidth(font, "-0.20"), atScale * 3 / 2);
    EXPECT_EQ(fileDc.TextWidth(font, ""), 0);
}

}  // namespace
