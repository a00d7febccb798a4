/*
 * Turns a QImage into the bytes of a PNG. EncodePng brings the pixels to 32 bits, optionally
 * collects a colour table, lays out the scanlines and deflates them in strips on several threads.
 * The strips are then joined in row order into one zlib stream inside a single IDAT chunk. The
 * workers only read the shared scanlines and each writes its own slot of the result vectors, so
 * they need no lock.
 */
#include "shared/ui/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace lab {
namespace {

using Bytes = std::vector<std::uint8_t>;

// PNG and the zlib trailer store integers with the high byte first: 0x01020304 becomes 01 02 03
// 04.
void PutU32(Bytes* out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out->push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length field counts the data alone, while the CRC covers the type and the data. The type
// must have at least four characters.
void PutChunk(Bytes* out, const char* type, const std::uint8_t* data, std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    const auto* t = reinterpret_cast<const std::uint8_t*>(type);
    out->insert(out->end(), t, t + 4);
    out->insert(out->end(), data, data + size);
    uLong crc = crc32(0, t, 4);
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));  // a null buffer restarts it
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Colour table of the image, or an empty one when it has more than 256 colours. Consecutive
// pixels mostly repeat, so the last match is tried first.
std::vector<QRgb> Palette(const QImage& image) {
    std::vector<QRgb> colours;
    QRgb last = 0;
    bool haveLast = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The alpha byte is forced to opaque so that it cannot make equal colours differ.
            // Scanlines applies the same mask, without which its lookups would miss.
            const QRgb c = row[x] | 0xFF000000u;
            if (haveLast && c == last) continue;
            if (std::find(colours.begin(), colours.end(), c) == colours.end()) {
                // An index must fit in one byte, so the 257th colour gives up and the image is
                // written as RGB.
                if (colours.size() == 256) return {};
                colours.push_back(c);
            }
            last = c;
            haveLast = true;
        }
    }
    return colours;
}

// The scanlines as PNG stores them: a filter byte, then the row's samples.
Bytes Scanlines(const QImage& image, const std::vector<QRgb>& palette, bool subFilter) {
    const int w = image.width(), h = image.height();
    const bool indexed = !palette.empty();
    // A row of 100 pixels takes 101 bytes with a palette and 301 as RGB.
    const std::size_t stride = 1 + (indexed ? static_cast<std::size_t>(w) : 3u * w);
    Bytes lines(stride * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint8_t* dst = lines.data() + stride * y;
        std::uint8_t* px = dst + 1;
        if (indexed) {
            std::uint8_t index = 0;
            // Index 0 and palette[0] already belong together, so the shortcut holds from the first
            // pixel.
            QRgb colour = palette[0];
            for (int x = 0; x < w; ++x) {
                const QRgb c = row[x] | 0xFF000000u;
                if (c != colour) {
                    // The search succeeds because the table was built from these same pixels.
                    index = static_cast<std::uint8_t>(std::find(palette.begin(), palette.end(), c) -
                                                      palette.begin());
                    colour = c;
                }
                px[x] = index;
            }
            dst[0] = 0;
            continue;
        }
        for (int x = 0; x < w; ++x) {
            px[3 * x] = static_cast<std::uint8_t>(qRed(row[x]));
            px[3 * x + 1] = static_cast<std::uint8_t>(qGreen(row[x]));
            px[3 * x + 2] = static_cast<std::uint8_t>(qBlue(row[x]));
        }
        dst[0] = subFilter ? 1 : 0;
        // The Sub filter stores each byte minus the one three before it, the same component of the
        // pixel to the left. Going from right to left keeps that neighbour unfiltered until it has
        // been used, and the first pixel stays as it is: reds 10, 12, 15 become 10, 2, 3.
        if (subFilter)
            for (std::size_t i = stride - 1; i > 3; --i)
                px[i - 1] = static_cast<std::uint8_t>(px[i - 1] - px[i - 4]);
    }
    return lines;
}

// Raw deflate of one strip of scanlines. Strips but the last end on a byte boundary (sync
// flush), so their outputs join into one stream, as parallel compressors do.
bool DeflateStrip(const std::uint8_t* data, std::size_t size, bool last, int level, int strategy,
                  Bytes* out) {
    z_stream z{};
    // Negative window bits give raw deflate without header or checksum, which EncodePng writes
    // once for the whole stream.
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy) != Z_OK) return false;
    // The 16 extra bytes leave room for the empty block that a sync flush appends.
    out->resize(deflateBound(&z, static_cast<uLong>(size)) + 16);
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out->data();
    z.avail_out = static_cast<uInt>(out->size());
    const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    // Only the last strip may end the stream; the others must have taken in all their input.
    const bool ok = last ? status == Z_STREAM_END : status == Z_OK && z.avail_in == 0;
    out->resize(out->size() - z.avail_out);
    deflateEnd(&z);
    return ok;
}

}  // namespace

bool EncodePng(const QImage& source, QByteArray* out, const PngSettings& settings) {
    const QImage image =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    // Also catches a failed conversion, which gives a null image, and keeps the division by h
    // below valid.
    if (w <= 0 || h <= 0) return false;
    const std::vector<QRgb> palette = settings.palette ? Palette(image) : std::vector<QRgb>();
    const Bytes lines = Scanlines(image, palette, settings.subFilter && palette.empty());
    const std::size_t stride = lines.size() / static_cast<std::size_t>(h);

    // Strips of whole rows, deflated side by side.
    const int strips = std::clamp(settings.threads, 1, std::max(1, h / 16));
    std::vector<Bytes> packed(static_cast<std::size_t>(strips));
    // Not vector<bool>, whose packed bits would make threads write to the same byte.
    std::vector<char> ok(static_cast<std::size_t>(strips), 0);
    const int strategy = settings.runLengthOnly ? Z_RLE : Z_DEFAULT_STRATEGY;
    const auto work = [&](int s) {
        // Multiplying before dividing spreads the remainder and leaves no gap: 100 rows in 3
        // strips split at rows 33 and 66.
        const std::size_t first = stride * (static_cast<std::size_t>(h) * s / strips);
        const std::size_t end = stride * (static_cast<std::size_t>(h) * (s + 1) / strips);
        ok[s] = DeflateStrip(lines.data() + first, end - first, s + 1 == strips, settings.zlibLevel,
                             strategy, &packed[s]);
    };
    std::vector<std::thread> helpers;
    for (int s = 1; s < strips; ++s) helpers.emplace_back(work, s);
    // The calling thread packs strip 0 itself; the joins must come before ok and packed are read.
    work(0);
    for (std::thread& t : helpers) t.join();
    if (std::find(ok.begin(), ok.end(), 0) != ok.end()) return false;

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutU32(&header, static_cast<std::uint32_t>(w));
    PutU32(&header, static_cast<std::uint32_t>(h));
    // 8 bits per sample, colour type 2 (RGB) or 3 (palette), then the standard compression and
    // filter methods and no interlacing.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(palette.empty() ? 2 : 3), 0, 0, 0});
    PutChunk(&png, "IHDR", header.data(), header.size());
    // The colour table has to precede the image data.
    if (!palette.empty()) {
        Bytes table;
        for (const QRgb c : palette)
            table.insert(table.end(),
                         {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                          static_cast<std::uint8_t>(qBlue(c))});
        PutChunk(&png, "PLTE", table.data(), table.size());
    }
    Bytes stream = {0x78, 0x01};  // zlib header: deflate, 32 KiB window, fastest
    for (const Bytes& p : packed) stream.insert(stream.end(), p.begin(), p.end());
    // The checksum covers the uncompressed scanlines, filter bytes included, not the packed
    // strips.
    PutU32(&stream, static_cast<std::uint32_t>(adler32(adler32(0, nullptr, 0), lines.data(),
                                                       static_cast<uInt>(lines.size()))));
    PutChunk(&png, "IDAT", stream.data(), stream.size());
    PutChunk(&png, "IEND", nullptr, 0);
    *out =
        QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()));
    return true;
}

}  // namespace lab
