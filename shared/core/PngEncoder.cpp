#include "shared/core/PngEncoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace lab {
namespace {

using Bytes = std::vector<std::uint8_t>;

static_assert(std::endian::native == std::endian::little,
              "rows are unpacked as little-endian words");

void PutU32(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 24);
    at[1] = static_cast<std::uint8_t>(v >> 16);
    at[2] = static_cast<std::uint8_t>(v >> 8);
    at[3] = static_cast<std::uint8_t>(v);
}

// A chunk whose data has already been written at `start + 8` (`size` bytes): its length, type
// and CRC around it.
void CloseChunk(Bytes* out, std::size_t start, const char* type, std::size_t size) {
    std::uint8_t* chunk = out->data() + start;
    PutU32(chunk, static_cast<std::uint32_t>(size));
    for (int i = 0; i < 4; ++i) chunk[4 + i] = static_cast<std::uint8_t>(type[i]);
    const std::uint32_t crc = libdeflate_crc32(0, chunk + 4, 4 + size);
    out->resize(start + 8 + size + 4);
    PutU32(out->data() + start + 8 + size, crc);
}

void PutChunk(Bytes* out, const char* type, const std::uint8_t* data, std::size_t size) {
    const std::size_t start = out->size();
    out->resize(start + 8 + size);
    std::copy(data, data + size, out->data() + start + 8);
    CloseChunk(out, start, type, size);
}

// PNG's row filters that suit plots; Average and Paeth pack them no better and cost more.
constexpr std::uint8_t FILTER_NONE = 0;
constexpr std::uint8_t FILTER_SUB = 1;
constexpr std::uint8_t FILTER_UP = 2;

// A filtered byte read as signed, as libpng weighs it; branch-free so the loops vectorise.
unsigned Magnitude(std::uint8_t v) {
    const int s = static_cast<std::int8_t>(v);
    return static_cast<unsigned>(s < 0 ? -s : s);
}

// A buffer whose bytes are left as they come: the rows and the compressed stream are written
// over whole, and zeroing a megabyte first would touch each of its pages once more.
using RawBytes = std::unique_ptr<std::uint8_t[]>;

RawBytes Uninitialised(std::size_t n) {
    return RawBytes(new std::uint8_t[n]);
}

// One row as RGB bytes into `rgb`, which has one byte to spare at its end: each pixel is stored
// as four bytes red, green, blue, zero (in a little-endian word), and the next pixel overwrites
// the zero.
void UnpackRow(const std::uint32_t* row, int width, std::uint8_t* rgb) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = row[x];
        const std::uint32_t v = (p >> 16 & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16;
        std::memcpy(rgb + 3 * x, &v, 4);
    }
}

// Each row is written with the filter whose bytes, read as signed, add up to the least in
// magnitude: libpng's own choice, which keeps flat areas and lines both small. A row equal to
// the one above (most rows of a plot between its horizontal lines) is all zeros once Up
// filtered, which that choice takes unless the row is all zeros already; it is recognised on
// the pixels, without weighing the filters.
RawBytes FilteredRows(const PixelRows& pixels) {
    const std::size_t rgbBytes = 3 * static_cast<std::size_t>(pixels.width);
    const std::size_t pixelBytes = 4 * static_cast<std::size_t>(pixels.width);
    RawBytes raw = Uninitialised((1 + rgbBytes) * static_cast<std::size_t>(pixels.height));
    // The row being filtered and the one above as RGB; the row above the first is black, as
    // PNG has it.
    Bytes rows[2] = {Bytes(rgbBytes + 1), Bytes(rgbBytes + 1)};
    std::uint8_t* cur = rows[0].data();
    std::uint8_t* above = rows[1].data();
    bool aboveIsBlack = true;
    const auto* base = reinterpret_cast<const std::uint8_t*>(pixels.first);
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* dst = raw.get() + y * (1 + rgbBytes);
        const std::uint8_t* source = base + y * pixels.strideBytes;
        if (y > 0 && std::memcmp(source, source - pixels.strideBytes, pixelBytes) == 0) {
            *dst = aboveIsBlack ? FILTER_NONE : FILTER_UP;
            std::memset(dst + 1, 0, rgbBytes);
            continue;
        }
        UnpackRow(reinterpret_cast<const std::uint32_t*>(source), pixels.width, cur);
        unsigned none = 0, sub = 0, up = 0;
        for (std::size_t i = 0; i < 3; ++i) {  // the first pixel has none on its left
            none += Magnitude(cur[i]);
            up += Magnitude(static_cast<std::uint8_t>(cur[i] - above[i]));
        }
        sub = none;
        for (std::size_t i = 3; i < rgbBytes; ++i) {
            none += Magnitude(cur[i]);
            sub += Magnitude(static_cast<std::uint8_t>(cur[i] - cur[i - 3]));
            up += Magnitude(static_cast<std::uint8_t>(cur[i] - above[i]));
        }
        if (none <= sub && none <= up) {
            *dst = FILTER_NONE;
            std::copy(cur, cur + rgbBytes, dst + 1);
        } else if (sub <= up) {
            *dst = FILTER_SUB;
            std::copy(cur, cur + 3, dst + 1);
            for (std::size_t i = 3; i < rgbBytes; ++i)
                dst[1 + i] = static_cast<std::uint8_t>(cur[i] - cur[i - 3]);
        } else {
            *dst = FILTER_UP;
            for (std::size_t i = 0; i < rgbBytes; ++i)
                dst[1 + i] = static_cast<std::uint8_t>(cur[i] - above[i]);
        }
        aboveIsBlack = none == 0;
        std::swap(cur, above);
    }
    return raw;
}

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

bool EncodePng(const PixelRows& pixels, Bytes* out, int level) {
    if (pixels.width <= 0 || pixels.height <= 0 || !pixels.first) return false;
    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(level));
    if (!compressor) return false;
    const RawBytes raw = FilteredRows(pixels);
    const std::size_t rawSize =
        (1 + 3 * static_cast<std::size_t>(pixels.width)) * static_cast<std::size_t>(pixels.height);

    out->assign({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    std::uint8_t header[13] = {};
    PutU32(header, static_cast<std::uint32_t>(pixels.width));
    PutU32(header + 4, static_cast<std::uint32_t>(pixels.height));
    header[8] = 8;  // bits per sample; then colour type RGB, deflate, adaptive, no interlace
    header[9] = 2;
    PutChunk(out, "IHDR", header, sizeof header);

    // The bound is the size of the rows and more, where a plot packs to a few per cent of it:
    // the stream is written into untouched memory and only its own bytes are copied.
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rawSize);
    const RawBytes stream = Uninitialised(bound);
    const std::size_t size =
        libdeflate_zlib_compress(compressor.get(), raw.get(), rawSize, stream.get(), bound);
    if (size == 0) return false;
    PutChunk(out, "IDAT", stream.get(), size);
    PutChunk(out, "IEND", nullptr, 0);
    return true;
}

}  // namespace lab
