#pragma once

#include <cmath>

namespace lab {

// Both autoscales gather the span of the points they keep, then open a flat span by 0.01 on
// each side (the sum rounded back to float) so the scale stays finite.

inline void ExtendSpan(float v, float& lo, float& hi) {
    if (v < lo) lo = v;
    if (v > hi) hi = v;
}

inline void OpenFlatSpan(float& lo, float& hi) {
    if (std::fabs(hi - lo) < 1e-8) {
        hi = static_cast<float>(hi + 0.01);
        lo = static_cast<float>(lo - 0.01);
    }
}

}  // namespace lab
