#pragma once

#include <cmath>

#include "shared/core/NoValue.h"

namespace lab {

// A table cell that holds a number: not empty (NO_VALUE) and finite. NaN and infinities read
// from a file or pasted are empty cells for drawing, autoscale and fitting.
inline bool IsDefinedCell(float v) {
    return std::isfinite(v) && v != NO_VALUE;
}

}  // namespace lab
