#include "pattern/document/CosModel.h"

#include <algorithm>
#include <cmath>

#include "shared/core/CrtFormat.h"

namespace goniax {
namespace {

constexpr int STRIDE = 10;
constexpr double PI = 3.1416;  // the model has always used this rounded value

}  // namespace

double ModelExponent(float theta3dB) {
    return -std::log(2.0) / std::log(std::cos(theta3dB * PI / 360.0));
}

bool IsValidTheta3dB(float theta3dB) {
    if (!(theta3dB > 0.0f && theta3dB < 180.0f)) return false;
    // The rounded pi makes the cosine vanish just below 180, and a tiny angle gives ln 1 = 0.
    const double m = ModelExponent(theta3dB);
    return std::isfinite(m) && m > 0.0;
}

std::string ExponentText(double m) {
    return lab::CrtFormat("m: %1.2f", m);
}

void FillModelCurve(std::span<float> table, float i0, double m) {
    const int rows = std::min<int>(MODEL_ROWS, static_cast<int>(table.size() / STRIDE));
    for (int r = 0; r < rows; ++r) {
        const double a = -30.0 + 0.5 * r;
        table[r * STRIDE + 8] = static_cast<float>(a + 45.0);
        table[r * STRIDE + 9] = static_cast<float>(i0 * std::pow(std::cos(a * PI / 180.0), m));
    }
}

}  // namespace goniax
