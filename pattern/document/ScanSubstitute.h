#pragma once

namespace goniax {

// The intensity stored for an angle (degrees) when no reading can be had: a narrow peak of 2.0
// at 0 degrees, half of that near 4.4 degrees.
float ScanSubstituteValue(float angleDeg);

}  // namespace goniax
