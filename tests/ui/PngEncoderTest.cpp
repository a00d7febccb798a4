#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/core/PngEncoder.h"
#include "shared/ui/output/PlotFileRenderer.h"
#include "tests/support/TestPaths.h"

namespace {

// A drawing with smoothed text and lines (many colours) or a flat one with few colours.
QImage Drawing(bool smooth, QSize size = {300, 200}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setRenderHint(QPainter::TextAntialiasing, smooth);
    for (int i = 0; i < 12; ++i) {
        p.setPen(QPen(QColor::fromHsv(i * 30, 255, 200), 1 + i % 3));
        p.drawLine(0, i * 17, size.width() - 1, size.height() - 1 - i * 13);
    }
    p.drawText(20, 40, QStringLiteral("DIAGRAMME D'EMISSION 0.50"));
    p.fillRect(200, 120, 60, 50, QColor(61, 190, 200));
    return image;
}

// Every pixel different from its neighbours: nothing to copy, all literals.
QImage Noise(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

std::uint32_t U32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

// Inflates the PNG's image data with zlib, which checks the stream's structure and its Adler-32
// sum; a reader that skips the sum would not see a wrong one.
int InflateImageData(const QByteArray& png, std::string* raw, std::size_t rawSize) {
    QByteArray stream;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype size = U32(png, at);
        if (png.mid(at + 4, 4) == "IDAT") stream += png.mid(at + 8, size);
        at += 12 + size;
    }
    raw->assign(rawSize + 1, '\0');
    uLongf size = static_cast<uLongf>(raw->size());
    const int status = uncompress(reinterpret_cast<Bytef*>(raw->data()), &size,
                                  reinterpret_cast<const Bytef*>(stream.constData()),
                                  static_cast<uLong>(stream.size()));
    raw->resize(size);
    return status;
}

lab::PixelRows Rows(const QImage& image) {
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
            image.height(), static_cast<std::size_t>(image.bytesPerLine())};
}

QByteArray Encoded(const QImage& image, int level = lab::PNG_DEFAULT_LEVEL) {
    std::vector<std::uint8_t> png;
    EXPECT_TRUE(lab::EncodePng(Rows(image), &png, level));
    return QByteArray(reinterpret_cast<const char*>(png.data()),
                      static_cast<qsizetype>(png.size()));
}

// `drawn` is an RGB32 or ARGB32 image; the file must hold its colours, alpha dropped.
void ExpectExactPng(const QImage& drawn, int level = lab::PNG_DEFAULT_LEVEL) {
    const QByteArray png = Encoded(drawn, level);
    std::string raw;
    const std::size_t stride = 1 + 3 * static_cast<std::size_t>(drawn.width());
    ASSERT_EQ(InflateImageData(png, &raw, stride * drawn.height()), Z_OK);
    ASSERT_EQ(raw.size(), stride * drawn.height());
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    ASSERT_EQ(decoded.size(), drawn.size());
    const QImage opaque =
        drawn.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB888), opaque);
}

TEST(PngEncoder, DecodesToTheSamePixelsAtEveryLevel) {
    for (const bool smooth : {true, false})
        for (const int level : {1, lab::PNG_DEFAULT_LEVEL, 6, 12}) {
            SCOPED_TRACE(testing::Message() << "smooth " << smooth << " level " << level);
            ExpectExactPng(Drawing(smooth), level);
        }
}

TEST(PngEncoder, OddImagesDecodeExactly) {
    QImage translucent = Drawing(true).convertToFormat(QImage::Format_ARGB32);
    translucent.setPixel(5, 5, qRgba(10, 20, 30, 40));
    // Rows further apart than their pixels, as in a part of a larger image.
    const QImage whole = Drawing(true, {120, 50});
    const QImage part(whole.constScanLine(10) + 4 * 7, 90, 30, whole.bytesPerLine(),
                      QImage::Format_RGB32);
    // Bands of equal rows, black ones among them (all zeros as they are, without a filter),
    // and a row that differs from the one above only in a pixel's unused alpha byte.
    QImage bands(40, 24, QImage::Format_ARGB32);
    bands.fill(Qt::white);
    for (int y = 6; y < 12; ++y) std::fill_n(reinterpret_cast<QRgb*>(bands.scanLine(y)), 40, 0);
    for (int y = 0; y < 24; y += 5) bands.setPixel(3 + y, y, qRgb(200, 30, 90));
    bands.setPixel(9, 14, qRgba(255, 255, 255, 7));
    const struct {
        const char* what;
        QImage image;
    } cases[] = {
        {"one pixel", Drawing(true, {1, 1})},
        {"one column", Drawing(true, {1, 40})},
        {"one row", Drawing(true, {300, 1})},
        {"no run anywhere", Noise({64, 64})},
        {"rows longer than the copy window", Drawing(false, {11000, 20})},
        {"alpha dropped", translucent},
        {"rows with a gap between them", part},
        {"rows repeating the one above", bands},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectExactPng(c.image);
    }
}

TEST(PngEncoder, PlotsAreNoLargerThanQtsOwnFilesAndAQuarter) {
    for (const bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smooth" : "flat");
        const QImage drawn = Drawing(smooth, {800, 600});
        QByteArray qt;
        QBuffer buffer(&qt);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(drawn.save(&buffer, "PNG"));
        const QByteArray ours = Encoded(drawn);
        EXPECT_LE(ours.size(), 5 * qt.size() / 4) << "Qt: " << qt.size();
        // The 1.44 MB of rows must really be packed.
        EXPECT_LT(ours.size(), 1440000 / 10);
    }
}

TEST(PngEncoder, EmptyImageAndUnknownLevelAreRefused) {
    std::vector<std::uint8_t> png;
    EXPECT_FALSE(lab::EncodePng({}, &png));
    const QImage drawn = Drawing(false, {10, 10});
    EXPECT_FALSE(lab::EncodePng(Rows(drawn), &png, -1));
    EXPECT_FALSE(lab::EncodePng(Rows(drawn), &png, 13));
}

TEST(PngEncoder, RenderedFileHoldsExactlyTheDrawing) {
    const std::string dir = labtest::TempDir();
    const QString path = QString::fromStdString(dir + "/drawing.png");
    const QImage expected = Drawing(true);
    std::string error;
    ASSERT_TRUE(lab::RenderPlotFile(
        path, expected.size(), QSizeF(100, 60),
        [&](QPainter& p, const lab::PlotMapping&) { p.drawImage(0, 0, expected); }, &error));
    QImage decoded(path);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), expected);
}

}  // namespace
