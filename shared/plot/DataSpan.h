#pragma once

#include <cmath>

namespace lab {

// Both autoscales gather the span of the points they keep, then open a flat span by 0.01 on
// each side (the sum rounded back to float) so the scale stays finite. From 2^18 on, 0.01 is
// less than half a float step and the sums fall back on the value itself: such a span is
// opened by a 2^-12 part of the value instead, which float keeps, and which leaves tick steps
// long enough for the float walks to the axis crossing to get there.

inline void ExtendSpan(float v, float& lo, float& hi) {
    if (v < lo) lo = v;
    if (v > hi) hi = v;
}

inline void OpenFlatSpan(float& lo, float& hi) {
    if (std::fabs(hi - lo) < 1e-8) {
        hi = static_cast<float>(hi + 0.01);
        lo = static_cast<float>(lo - 0.01);
        if (hi == lo) {
            const float half = std::ldexp(std::fabs(hi), -12);
            hi += half;
            lo -= half;
        }
    }
}

}  // namespace lab
