/*
 * Gives the query and speed for each meter model and extracts a reading from the received text.
 * ParseLabmasterReading walks back from the end to find a decimal point, and NumberAround widens
 * that point to the whole number. A point without a number sends the search further back, while a
 * number out of range ends it.
 */
#include "shared/instruments/LabmasterProtocol.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "shared/core/NoValue.h"

namespace lab {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the characters around a decimal point hold.
struct Number {
    enum Kind { NONE, READING, OUT_OF_RANGE } kind = NONE;
    float value = 0.0f;
};

// Grows from the point over the digits on both sides, then over an exponent if complete. In
// "1.25E-3" the point at index 1 gives start 0 and end 7, hence 0.00125.
Number NumberAround(std::string_view b, size_t point) {
    size_t start = point;
    while (start > 0 && IsDigit(b[start - 1])) --start;
    size_t end = point + 1;
    while (end < b.size() && IsDigit(b[end])) ++end;
    if (start == point && end == point + 1) return {};
    // The sign lies outside the converted range, so it is noted here and applied to the result.
    const bool negative = start > 0 && b[start - 1] == '-';
    if (end < b.size() && (b[end] == 'e' || b[end] == 'E')) {
        size_t k = end + 1;
        if (k < b.size() && (b[k] == '+' || b[k] == '-')) ++k;
        // An "e" without digits after it is left out, and the number ends before it.
        if (k < b.size() && IsDigit(b[k])) {
            while (k < b.size() && IsDigit(b[k])) ++k;
            end = k;
        }
    }
    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(b.data() + start, b.data() + end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) return {Number::OUT_OF_RANGE};
    if (ec != std::errc() || ptr != b.data() + end) return {};
    // Checked before narrowing: converting a double beyond a float is undefined.
    if (!std::isfinite(value) || value > double(std::numeric_limits<float>::max()))
        return {Number::OUT_OF_RANGE};
    return {Number::READING, float(negative ? -value : value)};
}

}  // namespace

const char* LabmasterQuery(int model) {
    return model == 1 ? "pw? a\n" : "r";
}

int LabmasterBaud(int model) {
    return model == 1 ? 2400 : 1200;
}

float ParseLabmasterReading(std::string_view buffer) {
    // Signed arithmetic lets a buffer shorter than five characters start below zero and skip the
    // loop. With nine characters the search starts at index 4.
    for (std::ptrdiff_t p = std::ptrdiff_t(buffer.size()) - 5; p > 0; --p) {
        if (buffer[size_t(p)] != '.') continue;
        const Number number = NumberAround(buffer, size_t(p));
        // An overrange reply is the meter's latest word: no earlier reading stands for it.
        if (number.kind == Number::OUT_OF_RANGE) return NO_VALUE;
        if (number.kind == Number::READING) return number.value;
    }
    return NO_VALUE;
}

}  // namespace lab
