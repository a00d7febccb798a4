/*
 * Builds a PNG in memory by cutting the image into bands of rows, deflating the bands on parallel
 * threads and joining the results into one zlib stream inside a single IDAT chunk. Each thread
 * writes its own slot of a shared vector, and the slots are read after the threads have been
 * joined, so no lock is needed. The joining must go from top to bottom: a band may copy from the
 * row just before it, and the checksums are combined in the same order.
 */
#include "shared/ui/output/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "shared/ui/output/RowDeflater.h"

namespace lab {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutU32(Bytes* out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out->push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the CRC covers the type and the data. An empty chunk
// such as IEND therefore has length 0 but still a CRC over its four letters.
void PutChunk(Bytes* out, const char* type, const std::uint8_t* data, std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    const auto* t = reinterpret_cast<const std::uint8_t*>(type);
    out->insert(out->end(), t, t + 4);
    out->insert(out->end(), data, data + size);
    uLong crc = crc32(0, t, 4);
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));  // a null buffer restarts it
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Row `y` as PNG stores it: filter byte None, then red, green, blue per pixel.
void Scanline(const QImage& image, int y, std::uint8_t* dst) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    dst[0] = 0;
    std::uint8_t* px = dst + 1;
    for (const QRgb* end = row + image.width(); row != end; ++row, px += 3) {
        px[0] = static_cast<std::uint8_t>(qRed(*row));
        px[1] = static_cast<std::uint8_t>(qGreen(*row));
        px[2] = static_cast<std::uint8_t>(qBlue(*row));
    }
}

struct Strip {
    Bytes deflated;
    uLong adler = 0;
    std::size_t rawBytes = 0;
};

Strip DeflateStrip(const QImage& image, int first, int end, bool last) {
    const std::size_t stride = 1 + 3 * static_cast<std::size_t>(image.width());
    Bytes rows[2] = {Bytes(stride), Bytes(stride)};
    const std::uint8_t* above = nullptr;
    if (first > 0) {
        // The row before the strip goes into the second buffer because the loop fills the first
        // one first. From there the two take turns, so `above` stays intact while the next row is
        // written.
        Scanline(image, first - 1, rows[1].data());
        above = rows[1].data();
    }
    RowDeflater deflater(stride, 3, last);
    Strip strip;
    strip.adler = adler32(0, nullptr, 0);
    for (int y = first, k = 0; y < end; ++y, k ^= 1) {
        std::uint8_t* row = rows[k].data();
        Scanline(image, y, row);
        deflater.AddRow(row, above);
        strip.adler = adler32(strip.adler, row, static_cast<uInt>(stride));
        above = row;
    }
    // Counts bytes before compression, filter bytes included, which is what adler32_combine needs
    // to join two checksums.
    strip.rawBytes = stride * static_cast<std::size_t>(end - first);
    strip.deflated = deflater.Finish();
    return strip;
}

}  // namespace

int DefaultPngThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

bool EncodePng(const QImage& source, QByteArray* out, const PngSettings& settings) {
    // Scanline reads each pixel as a 32-bit QRgb, a layout both accepted formats share; others are
    // converted first.
    const QImage image =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0) return false;

    // Strips of whole rows, deflated side by side.
    const int count = std::clamp(settings.threads, 1, std::max(1, h / 16));
    std::vector<Strip> strips(static_cast<std::size_t>(count));
    const auto work = [&](int s) {
        // Neighbouring strips share the same rounded bound, so no row is lost or doubled: 100 rows
        // in 3 strips give 0–33, 33–66 and 66–100, each end excluded.
        strips[s] = DeflateStrip(image, h * s / count, h * (s + 1) / count, s + 1 == count);
    };
    std::vector<std::thread> helpers;
    for (int s = 1; s < count; ++s) helpers.emplace_back(work, s);
    work(0);
    for (std::thread& t : helpers) t.join();

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutU32(&header, static_cast<std::uint32_t>(w));
    PutU32(&header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, adaptive, no interlace
    PutChunk(&png, "IHDR", header.data(), header.size());
    Bytes stream = {0x78, 0x01};  // zlib header: deflate, 32 KiB window, fastest
    uLong adler = strips[0].adler;
    for (std::size_t s = 0; s < strips.size(); ++s) {
        stream.insert(stream.end(), strips[s].deflated.begin(), strips[s].deflated.end());
        if (s > 0)
            adler =
                adler32_combine(adler, strips[s].adler, static_cast<z_off_t>(strips[s].rawBytes));
    }
    // PNG integers and the closing zlib checksum are both big-endian, so PutU32 serves here too.
    PutU32(&stream, static_cast<std::uint32_t>(adler));
    PutChunk(&png, "IDAT", stream.data(), stream.size());
    PutChunk(&png, "IEND", nullptr, 0);
    *out =
        QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()));
    return true;
}

}  // namespace lab
