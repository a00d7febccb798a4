#pragma once

#include <span>

#include "shared/fit/Measure.h"

namespace lab {

// The exponent m of an emission law I = I0 cos(a)^m.

// m = -ln 2 / ln(cos(fullAngle / 2)) of a law falling to half at +-fullAngle / 2 (degrees),
// with the pattern program's model constant 3.1416 for pi so that both print the same m.
// Refused (NoHalfPowerExponent) unless the angle lies strictly between 0 and 180 degrees and
// gives a finite, positive m.
Measure CosExponentFromHalfPowerAngle(double fullAngle);

// Least-squares m of cos(theta)^m through samples (theta[i] degrees from the emission axis,
// normalised[i] the intensity divided by the peak's), by Gauss-Newton from `start` (any
// positive guess). Samples at 90 degrees or more from the axis are left out: the law has no
// real value there. The error is the standard error of m. Refused with TooFewPoints below two
// samples off the axis, NoConvergence when the search runs away
// (towards 0 or past 1e6).
Measure FitCosExponent(std::span<const double> theta, std::span<const double> normalised,
                       double start);

}  // namespace lab
