#pragma once

// Deflate (RFC 1951) for images given row by row, made for plots: large flat areas and thin
// lines. Each byte is either a literal or the start of a copy of the pixel before it or of the
// row above, coded with the fixed Huffman tables, so one pass over the rows makes the stream.
// It packs plots about as tightly as zlib's fastest settings at several times their speed.
//
// Rows can be deflated in strips side by side: each strip but the last ends byte-aligned with
// an empty stored block (as zlib's sync flush), so the strips' outputs joined in order are one
// stream, and a strip's first row may still copy from the row above it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lab {

class RowDeflater {
public:
    // A code as written: its bits in stream order (first bit lowest), extra bits included.
    struct Code {
        std::uint32_t bits = 0;
        int count = 0;  // 0: this copy distance is out of reach
    };

    // `stride`: bytes of every row; `pixelBytes`: distance back to the previous pixel's bytes.
    // `lastStrip`: this strip ends the stream.
    RowDeflater(std::size_t stride, std::size_t pixelBytes, bool lastStrip);

    // Adds the next row; `above` is the row before it (the last row of the previous strip for
    // a strip's first row), or null for the image's first row.
    void AddRow(const std::uint8_t* row, const std::uint8_t* above);

    // Ends the strip and hands over its bytes.
    std::vector<std::uint8_t> Finish();

private:
    void Put(std::uint32_t bits, int count);
    void PutMatch(std::size_t length, const Code& distance);

    std::size_t m_stride;
    std::size_t m_pixelBytes;
    bool m_lastStrip;
    Code m_pixelDistance;         // the previous pixel
    Code m_rowDistance;           // the same pixel in the row above
    Code m_aboveLeftDistance;     // the row above, one pixel left
    Code m_aboveRightDistance;    // the row above, one pixel right
    std::uint64_t m_pending = 0;  // bits not yet written, first bit lowest
    int m_pendingCount = 0;
    std::vector<std::uint8_t> m_out;
};

}  // namespace lab
