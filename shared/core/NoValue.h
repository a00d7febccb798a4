#pragma once

#include <cmath>

namespace lab {

// Marks an empty table cell, an unset coefficient or a failed reading. 1e10 is exact both as a
// float (bits 0x501502F9) and as a double (bits 0x4202A05F20000000), so equality tests are safe.
inline constexpr float NO_VALUE = 1e10f;

inline constexpr bool IsNoValue(double v) {
    return v == static_cast<double>(NO_VALUE);
}

// A table cell that holds no number (NaN, an infinity) is an empty cell: drawing, fitting,
// readouts and exports all treat NO_VALUE alone as empty, so such values are turned into it.
inline float AsCell(float v) {
    return std::isfinite(v) ? v : NO_VALUE;
}

// A cell that holds a value to show, export or compute with.
inline bool HasValue(float v) {
    return std::isfinite(v) && v != NO_VALUE;
}

}  // namespace lab
