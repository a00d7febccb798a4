#include "shared/ui/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <vector>

namespace lab {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void NoFlush(png_structp) {}

// Colour table of the image, or an empty one when it has more than 256 colours. Consecutive
// pixels mostly repeat, so the last match is tried first.
std::vector<QRgb> Palette(const QImage& image) {
    std::vector<QRgb> colours;
    QRgb last = 0;
    bool haveLast = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] | 0xFF000000u;
            if (haveLast && c == last) continue;
            bool known = false;
            for (const QRgb k : colours)
                if (k == c) {
                    known = true;
                    break;
                }
            if (!known) {
                if (colours.size() == 256) return {};
                colours.push_back(c);
            }
            last = c;
            haveLast = true;
        }
    }
    return colours;
}

struct PngWrite {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWrite() { png_destroy_write_struct(&png, &info); }
};

// Everything libpng needs, prepared beforehand: between setjmp and a libpng error nothing may
// be changed but libpng's own state.
struct PngPlan {
    png_uint_32 width, height;
    int colourType;
    const png_color* palette;
    int paletteSize;
    int filter;
    int level;
    int strategy;
    png_bytepp rows;
};

bool Write(png_structp png, png_infop info, const PngPlan* plan) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, plan->width, plan->height, 8, plan->colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (plan->paletteSize > 0) png_set_PLTE(png, info, plan->palette, plan->paletteSize);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, plan->filter);
    png_set_compression_level(png, plan->level);
    png_set_compression_strategy(png, plan->strategy);
    png_write_info(png, info);
    png_write_image(png, plan->rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

bool EncodePng(const QImage& source, QByteArray* out, const PngSettings& settings) {
    const QImage image =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0) return false;
    const std::vector<QRgb> palette = settings.palette ? Palette(image) : std::vector<QRgb>();

    // Rows are prepared before libpng runs, so nothing with a destructor lives across setjmp.
    const bool indexed = !palette.empty();
    const std::size_t stride = indexed ? static_cast<std::size_t>(w) : 3u * w;
    std::vector<png_byte> pixels(stride * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        png_byte* dst = pixels.data() + stride * y;
        if (indexed) {
            std::uint8_t lastIndex = 0;
            QRgb lastColour = palette[0];
            for (int x = 0; x < w; ++x) {
                const QRgb c = row[x] | 0xFF000000u;
                if (c != lastColour) {
                    for (std::size_t i = 0; i < palette.size(); ++i)
                        if (palette[i] == c) {
                            lastIndex = static_cast<std::uint8_t>(i);
                            break;
                        }
                    lastColour = c;
                }
                dst[x] = lastIndex;
            }
        } else {
            for (int x = 0; x < w; ++x) {
                dst[3 * x] = static_cast<png_byte>(qRed(row[x]));
                dst[3 * x + 1] = static_cast<png_byte>(qGreen(row[x]));
                dst[3 * x + 2] = static_cast<png_byte>(qBlue(row[x]));
            }
        }
    }
    std::vector<png_bytep> rows(h);
    for (int y = 0; y < h; ++y) rows[y] = pixels.data() + stride * y;
    std::array<png_color, 256> table{};
    for (std::size_t i = 0; i < palette.size(); ++i)
        table[i] = {static_cast<png_byte>(qRed(palette[i])),
                    static_cast<png_byte>(qGreen(palette[i])),
                    static_cast<png_byte>(qBlue(palette[i]))};

    out->clear();
    PngWrite write;
    write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!write.png) return false;
    write.info = png_create_info_struct(write.png);
    if (!write.info) return false;
    png_set_write_fn(write.png, out, &AppendBytes, &NoFlush);
    const PngPlan plan{static_cast<png_uint_32>(w),
                       static_cast<png_uint_32>(h),
                       indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
                       table.data(),
                       static_cast<int>(palette.size()),
                       !indexed && settings.subFilter ? PNG_FILTER_SUB : PNG_FILTER_NONE,
                       settings.zlibLevel,
                       settings.runLengthOnly ? Z_RLE : Z_DEFAULT_STRATEGY,
                       rows.data()};
    return Write(write.png, write.info, &plan);
}

}  // namespace lab
