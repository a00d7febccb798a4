/*
 * Packs images into PNG with the encoder that takes a QImage and reads them back two ways: zlib
 * inflates the joined image data, and Qt decodes the whole file. ExpectExactPng makes this round
 * trip for the tests on thread counts and on odd shapes and formats. The remaining tests weigh the
 * packed size against zlib's own, send a drawing through the plot file renderer, and offer an
 * empty image.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <cstdint>
#include <string>

#include "shared/ui/output/PlotFileRenderer.h"
#include "shared/ui/output/PngWriter.h"
#include "tests/support/TestPaths.h"

namespace {

// A drawing with smoothed text and lines (many colours) or a flat one with few colours.
QImage Drawing(bool smooth, QSize size = {300, 200}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setRenderHint(QPainter::TextAntialiasing, smooth);
    // Twelve hues 30 degrees apart, with widths going 1, 2, 3 and round again. At 300 x 200 the
    // first line runs from (0, 0) to (299, 199), the last from (0, 187) to (299, 56). In smaller
    // images the painter clips whatever falls outside.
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
    // The fixed seed gives the same noise at each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// PNG lengths are big-endian: bytes 00 00 01 02 give 258. Without the unsigned cast a byte above
// 0x7F could be sign-extended and spoil the higher bits. The caller makes sure that four bytes
// remain.
std::uint32_t U32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

// Inflates the PNG's image data with zlib, which checks the stream's structure and its Adler-32
// sum; a reader that skips the sum would not see a wrong one.
int InflateImageData(const QByteArray& png, std::string* raw, std::size_t rawSize) {
    QByteArray stream;
    // Past the 8-byte signature, a chunk is length, type, data and CRC, so 12 bytes more than its
    // data: one of 13 bytes at 8 puts the next at 33. IDAT parts are joined because they form a
    // single zlib stream.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype size = U32(png, at);
        if (png.mid(at + 4, 4) == "IDAT") stream += png.mid(at + 8, size);
        at += 12 + size;
    }
    // The spare byte exposes a stream that is too long: one extra byte gives a size of rawSize +
    // 1, which the caller's size check catches, instead of passing for an exact fit.
    raw->assign(rawSize + 1, '\0');
    uLongf size = static_cast<uLongf>(raw->size());
    const int status = uncompress(reinterpret_cast<Bytef*>(raw->data()), &size,
                                  reinterpret_cast<const Bytef*>(stream.constData()),
                                  static_cast<uLong>(stream.size()));
    raw->resize(size);
    return status;
}

// The ASSERTs leave only this helper, so a caller's loop goes on to its next case.
void ExpectExactPng(const QImage& drawn, const lab::PngSettings& settings = {}) {
    QByteArray png;
    ASSERT_TRUE(lab::EncodePng(drawn, &png, settings));
    // Going through RGB32 drops alpha without blending: a pixel of (10, 20, 30) with alpha 40 must
    // come back as (10, 20, 30).
    const QImage expected = drawn.convertToFormat(QImage::Format_RGB32);
    std::string raw;
    // A row is one filter byte and three bytes a pixel: 901 bytes for 300 pixels, 180200 for 200
    // such rows.
    const std::size_t stride = 1 + 3 * static_cast<std::size_t>(expected.width());
    ASSERT_EQ(InflateImageData(png, &raw, stride * expected.height()), Z_OK);
    ASSERT_EQ(raw.size(), stride * expected.height());
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    ASSERT_EQ(decoded.size(), expected.size());
    const QImage opaque = expected.convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB888), opaque);
}

TEST(PngWriter, DecodesToTheSamePixelsWithAnyNumberOfStrips) {
    for (const bool smooth : {true, false})
        for (const int threads : {1, 2, 3, 4, 8}) {
            SCOPED_TRACE(testing::Message() << "smooth " << smooth << " threads " << threads);
            ExpectExactPng(Drawing(smooth), {threads});
        }
}

TEST(PngWriter, OddImagesDecodeExactly) {
    QImage translucent = Drawing(true).convertToFormat(QImage::Format_ARGB32);
    translucent.setPixel(5, 5, qRgba(10, 20, 30, 40));
    // A row of 11000 pixels takes 33001 bytes, just over deflate's window of 32768, so the same
    // place in the row above is out of reach.
    const struct {
        const char* what;
        QImage image;
    } cases[] = {
        {"one pixel", Drawing(true, {1, 1})},
        {"one column", Drawing(true, {1, 40})},
        {"fewer rows than strips", Drawing(true, {37, 3})},
        {"no run anywhere", Noise({64, 64})},
        {"rows too long to copy from the row above", Drawing(false, {11000, 20})},
        {"alpha dropped", translucent},
        {"other formats converted", Drawing(true).convertToFormat(QImage::Format_Grayscale8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectExactPng(c.image);
    }
}

TEST(PngWriter, PacksPlotsNearlyAsTightlyAsZlib) {
    for (const bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smooth" : "flat");
        const QImage drawn = Drawing(smooth, {800, 600});
        QByteArray png;
        ASSERT_TRUE(lab::EncodePng(drawn, &png));
        std::string raw;
        // One row more than the 600 there are, which only makes the buffer roomier; raw is cut to
        // the inflated size.
        ASSERT_EQ(InflateImageData(png, &raw, 601 * 2401), Z_OK);
        uLongf zlibSize = compressBound(static_cast<uLong>(raw.size()));
        std::string packed(zlibSize, '\0');
        // zlib's fastest level packs the very same filtered rows, so only the deflate coding is
        // compared. zlibSize goes in as the capacity and comes back as the packed length.
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &zlibSize,
                            reinterpret_cast<const Bytef*>(raw.data()),
                            static_cast<uLong>(raw.size()), 1),
                  Z_OK);
        // Copies of runs and rows with fixed codes: up to about twice zlib's size. A broken copy
        // search would leave the 1.44 MB of rows nearly as they are.
        EXPECT_LT(png.size(), 5 * static_cast<qsizetype>(zlibSize) / 2) << "zlib: " << zlibSize;
    }
}

TEST(PngWriter, RenderedFileHoldsExactlyTheDrawing) {
    const std::string dir = labtest::TempDir();
    const QString path = QString::fromStdString(dir + "/drawing.png");
    const QImage expected = Drawing(true);
    std::string error;
    // The file has the image's own pixel size and the image is drawn at the origin, so pixels
    // match one to one; any scaling on the way would show.
    ASSERT_TRUE(lab::RenderPlotFile(
        path, expected.size(), QSizeF(100, 60),
        [&](QPainter& p, const lab::PlotMapping&) { p.drawImage(0, 0, expected); }, &error));
    QImage decoded(path);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), expected);
}

TEST(PngWriter, EmptyImageIsRefused) {
    QByteArray png = "old";
    EXPECT_FALSE(lab::EncodePng(QImage(), &png));
}

}  // namespace
