#pragma once

// Lossless 8-bit RGB PNG files from 32-bit pixels, deflated in one call of libdeflate on the
// calling thread. Each row takes the filter libpng's own heuristic would pick among None, Sub
// and Up, so libdeflate's fast levels pack the programs' plots (large flat areas, thin lines)
// about as tightly as Qt's own writer, in a fraction of its time.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lab {

// Rows of `width` pixels, each pixel a native 32-bit word 0xAARRGGBB (as Qt's RGB32 and ARGB32
// images hold them); alpha is dropped. Rows start `strideBytes` apart.
struct PixelRows {
    const std::uint32_t* first = nullptr;
    int width = 0;
    int height = 0;
    std::size_t strideBytes = 0;
};

// libdeflate's level, 1 to 12. At 2 the programs' drawings come within a few per cent of Qt's
// sizes in the least time: level 1 is slower on them, and each level above 2 costs more time
// than the one or two per cent of bytes it saves.
constexpr int PNG_DEFAULT_LEVEL = 2;

// Writes the whole file into *out. False for an empty image or a level libdeflate refuses.
bool EncodePng(const PixelRows& pixels, std::vector<std::uint8_t>* out,
               int level = PNG_DEFAULT_LEVEL);

}  // namespace lab
