#include "shared/plot/PowersOfTen.h"

#include <cmath>

namespace lab {
namespace {

// Past this many decades the value cannot be reached (zero, negative or not a number); the
// search stops there instead of running forever.
constexpr int MAX_DECADES = 60;

}  // namespace

float FirstFloatPowerAbove(float value) {
    float p = 1e-10f;
    for (int i = 0; i < MAX_DECADES; ++i) {
        p = p * 10.0f;
        if (static_cast<double>(p) * value > 1.0) break;
    }
    return p;
}

double FirstDoublePowerAbove(float value) {
    double p = 1e-10f;
    for (int i = 0; i < MAX_DECADES; ++i) {
        p = p * 10.0;
        if (p * value > 1.0) break;
    }
    return p;
}

float AxisMultiplier(float value) {
    if (value == 0.0f) return 1.0f;
    float p = 1e-10f;
    for (int i = 0; i < MAX_DECADES; ++i) {
        p = p * 10.0f;
        if (std::fabs(static_cast<double>(p) * value) >= 1.0) return p;
    }
    return 1.0f;
}

}  // namespace lab
