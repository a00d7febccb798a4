#pragma once

#include <span>

namespace lab {

// Savitzky-Golay smoothing of the second derivative: at each sample, the least-squares
// parabola through the SAVITZKY_GOLAY_WINDOW samples centred on it, differentiated twice.
// On evenly spaced samples these are the classic Savitzky-Golay weights; on the uneven
// currents of a hand-set series the same local fit is taken on the real abscissas.
inline constexpr int SAVITZKY_GOLAY_WINDOW = 5;
inline constexpr int SAVITZKY_GOLAY_ORDER = 2;

// d2[i] = smoothed d2y/dx2 at x[i] for samples with a full window, NO_VALUE at the
// SAVITZKY_GOLAY_WINDOW / 2 samples of each end and where the local fit has no solution.
// x must be increasing; all three spans have the same length.
void SmoothedSecondDerivative(std::span<const double> x, std::span<const double> y,
                              std::span<double> d2);

}  // namespace lab
