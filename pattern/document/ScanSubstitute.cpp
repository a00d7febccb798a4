#include "pattern/document/ScanSubstitute.h"

#include <cmath>

namespace goniax {

float ScanSubstituteValue(float angleDeg) {
    // Single-precision pi and 1/180, as the stored curves have always been computed.
    const float pi = float(4.0 * std::atan(1.0));
    const float perDegree = 0.0055555557f;
    const float radians = angleDeg * pi * perDegree;
    return float(2.0 * std::pow(std::cos(double(radians)), 230));
}

}  // namespace goniax
