#include "bench/document/PointEditRows.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"

namespace vex {

namespace {

// Whether the number text [first, last), which does not fit a float, is below its range
// rather than above it.
bool TooSmallForFloat(const char* first, const char* last) {
    double wide = 0.0;
    const auto [stop, ec] = std::from_chars(first, last, wide, std::chars_format::general);
    if (ec == std::errc()) return std::fabs(wide) < 1.0;
    // Beyond even a double: only a negative exponent makes it small.
    const char* e = std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
    return e != last && e + 1 != last && e[1] == '-';
}

}  // namespace

EditorRows RowsAround(int row, int capacity) {
    const int last = capacity - 1;
    const int mid = std::clamp(row, 0, last);
    return {mid == 0 ? last : mid - 1, mid, mid == last ? 0 : mid + 1};
}

int NextRow(int row, int capacity) {
    return row >= capacity - 1 ? 0 : row + 1;
}

int PreviousRow(int row, int capacity) {
    return row <= 0 ? capacity - 1 : row - 1;
}

std::string CellText(float value) {
    if (!lab::HasValue(value)) return {};
    return lab::CrtFormat("%1.3f", static_cast<double>(value));
}

std::optional<float> CellValue(const std::string& typed) {
    std::string text = typed;
    std::replace(text.begin(), text.end(), ',', '.');
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && std::isspace(static_cast<unsigned char>(*p))) ++p;
    while (end != p && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
    if (p == end) return lab::NO_VALUE;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // from_chars never depends on the C locale.
    float value = 0.0f;
    const auto [stop, ec] = std::from_chars(p, end, value, std::chars_format::general);
    if (stop != end || stop == p || ec == std::errc::invalid_argument) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves value untouched then. A number too small for a float reads as 0;
        // one too large cannot be stored.
        if (!TooSmallForFloat(p, stop)) return std::nullopt;
        value = 0.0f;
    }
    // "inf" and "nan" read as numbers too, but no measurement is one.
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace vex
