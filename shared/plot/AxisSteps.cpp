#include "shared/plot/AxisSteps.h"

namespace lab {

float BoxEnd(float spacing, float step, float limit, float scale, bool upwards) {
    float pos = upwards ? spacing : -spacing;
    float v = upwards ? step : -step;
    float last = 0.0f;
    while (upwards ? pos <= limit : pos >= limit) {
        last = v * scale;
        pos = upwards ? pos + spacing : pos - spacing;
        v = upwards ? v + step : v - step;
    }
    return last;
}

float ReduceStep(float step, float span, bool doubleWhenMany) {
    const int n = static_cast<int>(span / step);
    if (n <= 2)
        step = static_cast<float>(step * 0.25);
    else if (n <= 5)
        step = static_cast<float>(step * 0.5);
    if (doubleWhenMany && n > 12) step = static_cast<float>(step * 2);
    return step;
}

float AxisOrigin(float lo, float hi, float step) {
    // The walk ends on its own: once an addition no longer moves the sum (after at most about
    // 2^24 steps) the crossing is where the float walk stalled.
    if (lo > 0) {
        float o = 0;
        do {
            const float next = o + step;
            if (next == o) break;
            o = next;
        } while (o < lo);
        return o - step;
    }
    if (hi < 0) {
        float o = 0;
        do {
            const float next = o - step;
            if (next == o) break;
            o = next;
        } while (o > lo);
        return o + step;
    }
    return 0.0f;
}

}  // namespace lab
