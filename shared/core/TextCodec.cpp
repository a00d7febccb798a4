/*
 * Converts between UTF-8, Windows-1252 and UTF-16LE, one code point at a time. UTF-8 input is
 * decoded by one shared reader, which reports bad bytes one by one so that each caller picks its
 * own substitute; output in UTF-8 goes through AppendUtf8(). The conversions report no error, so
 * FitsCp1252() is the way to learn beforehand that characters would be lost.
 */
#include "shared/core/TextCodec.h"

#include <cstdint>

namespace lab {
namespace {

// Unicode code points of Windows-1252 bytes 0x80..0x9F; 0 marks the five undefined bytes,
// which are read as the C1 control of the same value.
constexpr char32_t HIGH[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// ASCII and 0xA0 to 0xFF keep their value. The zeros in HIGH cannot match in the loop, as c is at
// least 0x80 there; U+0081 comes back as byte 0x81 through the last test, whereas U+0080 gives '?'
// because that byte means the euro sign.
char ToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (HIGH[i] == c) return static_cast<char>(0x80 + i);
    if (c >= 0x80 && c < 0xA0 && HIGH[c - 0x80] == 0) return static_cast<char>(c);
    return '?';
}

// Beyond anything the reader can decode: four bytes give at most 0x1FFFFF.
constexpr char32_t INVALID = 0xFFFFFFFF;

// The code point starting at utf8[i], advancing i past it; INVALID (one byte consumed) for a
// byte that does not start a whole UTF-8 sequence.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the length; a continuation byte or 0xF8 and above gives 0.
    const int len = b < 0x80           ? 1
                    : (b >> 5) == 0x6  ? 2
                    : (b >> 4) == 0xE  ? 3
                    : (b >> 3) == 0x1E ? 4
                                       : 0;
    if (len == 0 || i + len > utf8.size()) {
        ++i;
        return INVALID;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto cb = static_cast<unsigned char>(utf8[i + k]);
        if ((cb & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a character that begins at the offending byte is
            // still read.
            ++i;
            return INVALID;
        }
        // C3 A9 starts with c = 3, then 3 << 6 | 0x29 gives 0xE9.
        c = (c << 6) | (cb & 0x3F);
    }
    i += len;
    return c;
}

void AppendUnit(std::string& out, char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
    // U+20AC takes the three-byte form E2 82 AC.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, i);
        out += c == INVALID ? '?' : ToCp1252(c);
    }
    return out;
}

bool FitsCp1252(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, i);
        // A real '?' is let through first, since ToCp1252() returns the same character for a
        // failure.
        if (c != INVALID && c != U'?' && ToCp1252(c) == '?') return false;
    }
    return true;
}

std::string Utf8ToUtf16Le(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = NextCodePoint(utf8, i);
        // Four-byte sequences can decode above U+10FFFF, which surrogate pairs cannot express.
        if (c == INVALID || c > 0x10FFFF) c = 0xFFFD;
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, split into D83D and DE00.
            AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            AppendUnit(out, c);
        }
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0 && HIGH[b - 0x80] != 0) c = HIGH[b - 0x80];
        AppendUtf8(out, c);
    }
    return out;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
    std::string out;
    // An odd last byte is dropped.
    const std::size_t n = bytes.size() / 2;
    auto unit = [&](std::size_t k) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                     (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
    };
    for (std::size_t k = 0; k < n; ++k) {
        char32_t c = unit(k);
        // A high surrogate is joined only with a low one right after it; D83D DE00 gives U+1F600.
        // The extra ++k skips the unit already used.
        if (c >= 0xD800 && c < 0xDC00 && k + 1 < n && unit(k + 1) >= 0xDC00 &&
            unit(k + 1) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(k + 1) - 0xDC00);
            ++k;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace lab
