/*
 * Compresses rows into one fixed-Huffman deflate block, choosing greedily at each byte between a
 * literal and a copy from one of four fixed places nearby. The constructor writes the block header
 * and prepares the four distance codes, AddRow appends codes row by row, and Finish closes the
 * block and gives the buffer away. All output passes through one bit accumulator, so rows must
 * come in order, and an object serves for one strip only. The symbol tables are computed at
 * compile time.
 */
#include "shared/ui/output/RowDeflater.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace lab {
namespace {

using Code = RowDeflater::Code;

static_assert(std::endian::native == std::endian::little,
              "match lengths read words low byte first");

constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
constexpr std::size_t kMaxDistance = 32768;
constexpr int kEndOfBlock = 256;

// Huffman codes enter the stream from their highest bit, but Put sends the lowest bit first, so
// codes are stored mirrored: symbol 257, the value 1 in seven bits, becomes 64. Extra bits are
// sent lowest first and stay unmirrored.
constexpr std::uint32_t Reversed(std::uint32_t value, int count) {
    std::uint32_t r = 0;
    for (int i = 0; i < count; ++i, value >>= 1) r = (r << 1) | (value & 1);
    return r;
}

// The fixed literal/length code of RFC 1951, 3.2.6.
constexpr Code FixedLiteral(int symbol) {
    if (symbol < 144) return {Reversed(0x30 + symbol, 8), 8};
    if (symbol < 256) return {Reversed(0x190 + symbol - 144, 9), 9};
    if (symbol < 280) return {Reversed(symbol - 256, 7), 7};
    return {Reversed(0xC0 + symbol - 280, 8), 8};
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

constexpr std::array<Code, 257> MakeLiterals() {
    std::array<Code, 257> codes{};
    for (int s = 0; s <= kEndOfBlock; ++s) codes[s] = FixedLiteral(s);
    return codes;
}

// Length symbol and extra bits for every match length, indexed by the length.
constexpr std::array<Code, kMaxMatch + 1> MakeLengths() {
    std::array<Code, kMaxMatch + 1> codes{};
    for (int length = static_cast<int>(kMinMatch); length <= static_cast<int>(kMaxMatch);
         ++length) {
        // The search starts from the top so that 258 gets its own symbol, 285, without extra bits.
        // Length 20 stops at base 19, index 12: symbol 269, then the remainder 1 in two extra
        // bits, nine bits in all.
        int i = 28;
        while (kLengthBase[i] > length) --i;
        const Code symbol = FixedLiteral(257 + i);
        codes[length] = {symbol.bits | static_cast<std::uint32_t>(length - kLengthBase[i])
                                           << symbol.count,
                         symbol.count + kLengthExtra[i]};
    }
    return codes;
}

constexpr std::array<Code, 257> kLiterals = MakeLiterals();
constexpr std::array<Code, kMaxMatch + 1> kLengths = MakeLengths();

// Fixed distance codes are five bits, then the extra bits.
Code DistanceCode(std::size_t distance) {
    // A distance of 2401, the stride of an image 800 pixels wide, stops at base 2049, index 22.
    // The remainder 352 takes ten extra bits, so the code is 15 bits long.
    int i = 29;
    while (static_cast<std::size_t>(kDistanceBase[i]) > distance) --i;
    return {Reversed(i, 5) | static_cast<std::uint32_t>(distance - kDistanceBase[i]) << 5,
            5 + kDistanceExtra[i]};
}

// How many bytes from `a` equal those from `b`, up to `limit`; a word at a time.
std::size_t MatchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
    std::size_t n = 0;
    while (n + 8 <= limit) {
        std::uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        // The lowest set bit of the XOR lies in the first byte that differs: if it is bit 19, then
        // 19 / 8 = 2 bytes were equal.
        if (x != y) return n + static_cast<std::size_t>(std::countr_zero(x ^ y) / 8);
        n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

}  // namespace

RowDeflater::RowDeflater(std::size_t stride, std::size_t pixelBytes, bool lastStrip)
    : m_stride(stride), m_pixelBytes(pixelBytes), m_lastStrip(lastStrip) {
    // Distances outside deflate's 32 KiB window get a count of 0, which AddRow takes as "do not
    // use". With three bytes per pixel, the row above is out of reach from a width of 10923
    // pixels, where the stride is 32770.
    const auto reach = [](std::size_t distance) {
        return distance >= 1 && distance <= kMaxDistance ? DistanceCode(distance) : Code{};
    };
    m_pixelDistance = reach(pixelBytes);
    m_rowDistance = reach(stride);
    m_aboveLeftDistance = reach(stride + pixelBytes);
    m_aboveRightDistance = stride > pixelBytes ? reach(stride - pixelBytes) : Code{};
    m_out.reserve(stride * 8);
    Put(lastStrip ? 1 : 0, 1);  // BFINAL
    Put(1, 2);                  // BTYPE: fixed Huffman codes
}

// Fewer than 32 bits are pending between calls, so a code of up to 32 bits fits the 64-bit
// accumulator. `bits` must have nothing set above `count`, or it would spoil the code that
// follows.
void RowDeflater::Put(std::uint32_t bits, int count) {
    m_pending |= static_cast<std::uint64_t>(bits) << m_pendingCount;
    m_pendingCount += count;
    if (m_pendingCount < 32) return;
    const std::uint8_t word[4] = {
        static_cast<std::uint8_t>(m_pending), static_cast<std::uint8_t>(m_pending >> 8),
        static_cast<std::uint8_t>(m_pending >> 16), static_cast<std::uint8_t>(m_pending >> 24)};
    m_out.insert(m_out.end(), word, word + 4);
    m_pending >>= 32;
    m_pendingCount -= 32;
}

// The length must be from 3 to 258, since the table's entries below 3 are empty and would write
// nothing.
void RowDeflater::PutMatch(std::size_t length, const Code& distance) {
    const Code& code = kLengths[length];
    Put(code.bits, code.count);
    Put(distance.bits, distance.count);
}

void RowDeflater::AddRow(const std::uint8_t* row, const std::uint8_t* above) {
    // Dropping `above` also turns off both diagonal copies, even if one of them would still be
    // within reach.
    if (m_rowDistance.count == 0) above = nullptr;
    const bool pixelCopies = m_pixelDistance.count > 0;
    std::size_t p = 0;
    while (p < m_stride) {
        // No copy runs past the end of the row, so the current row and the one above are all the
        // data a caller must keep.
        const std::size_t room = std::min(kMaxMatch, m_stride - p);
        std::size_t best = above ? MatchLength(row + p, above + p, room) : 0;
        const Code* from = &m_rowDistance;
        if (best < room && pixelCopies && p >= m_pixelBytes) {
            // Source and target may overlap, which deflate allows: after one white pixel, a single
            // copy at distance 3 can fill the next 258 bytes. On a tie the row above is kept.
            const std::size_t run = MatchLength(row + p, row + p - m_pixelBytes, room);
            if (run > best) {
                best = run;
                from = &m_pixelDistance;
            }
        }
        // A sloping line moves a pixel from one row to the next.
        if (best < kMinMatch && above) {
            // The diagonals are tried only when both cheaper guesses are too short to be coded,
            // which spares flat areas two more comparisons.
            if (m_aboveLeftDistance.count > 0 && p >= m_pixelBytes) {
                const std::size_t left = MatchLength(row + p, above + p - m_pixelBytes, room);
                if (left > best) {
                    best = left;
                    from = &m_aboveLeftDistance;
                }
            }
            if (m_aboveRightDistance.count > 0 && p + m_pixelBytes < m_stride) {
                // The source is one pixel ahead, so the limit shrinks by a pixel to keep the reads
                // inside the row above.
                const std::size_t right = MatchLength(row + p, above + p + m_pixelBytes,
                                                      std::min(room, m_stride - p - m_pixelBytes));
                if (right > best) {
                    best = right;
                    from = &m_aboveRightDistance;
                }
            }
        }
        if (best >= kMinMatch) {
            PutMatch(best, *from);
            p += best;
        } else {
            const Code& literal = kLiterals[row[p]];
            Put(literal.bits, literal.count);
            ++p;
        }
    }
}

std::vector<std::uint8_t> RowDeflater::Finish() {
    Put(kLiterals[kEndOfBlock].bits, kLiterals[kEndOfBlock].count);
    // The three header bits are followed by zero padding up to the next byte, where a stored
    // block's length fields must begin. That aligns the strip so the next one can simply be
    // appended.
    if (!m_lastStrip) Put(0, 3);  // an empty stored block: BFINAL 0, BTYPE 00
    // Writes the remaining bits with zeros filling the last byte: 13 bits make two bytes. The
    // count can end below zero, so it is reset afterwards.
    while (m_pendingCount > 0) {
        m_out.push_back(static_cast<std::uint8_t>(m_pending));
        m_pending >>= 8;
        m_pendingCount -= 8;
    }
    m_pending = 0;
    m_pendingCount = 0;
    if (!m_lastStrip) m_out.insert(m_out.end(), {0x00, 0x00, 0xFF, 0xFF});  // LEN 0, NLEN
    return std::move(m_out);
}

}  // namespace lab
