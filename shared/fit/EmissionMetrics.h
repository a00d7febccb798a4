#pragma once

#include <span>
#include <vector>

#include "shared/fit/Measure.h"

namespace lab {

// One sample of an emission diagram: angle (degrees) and intensity.
struct EmissionSample {
    double angle;
    double intensity;
};

// The samples of one curve of a row-major float table of `columns` cells per row, angles in
// angleColumn and intensities in the next: the rows among the first `rows` holding both,
// ordered by angle.
std::vector<EmissionSample> CurveSamples(std::span<const float> cells, int columns, int rows,
                                         int angleColumn);

// Where the curve falls to a fraction of its peak on either side, by linear interpolation
// between the two samples that straddle the level. A side that never falls to it within the
// samples has NO_VALUE; width and half-widths need both sides.
struct LevelWidth {
    Outcome outcome = Outcome::TooFewPoints;
    double left = NO_VALUE;
    double right = NO_VALUE;
    double width = NO_VALUE;           // right - left
    double leftHalfWidth = NO_VALUE;   // peak angle - left
    double rightHalfWidth = NO_VALUE;  // right - peak angle
};

inline constexpr int EMISSION_MIN_POINTS = 3;
// 1/e^2, the level of a Gaussian beam's conventional radius.
inline constexpr double E2_LEVEL = 0.1353352832366127;

struct EmissionMetrics {
    Outcome outcome = Outcome::TooFewPoints;  // of the peak; everything else needs it
    double peakAngle = NO_VALUE;  // vertex of the parabola through the maximum and its neighbours
    double peakIntensity = NO_VALUE;
    LevelWidth half;     // the full width at half maximum and its sides
    LevelWidth e2;       // the same at 1/e^2
    Measure centroid;    // intensity-weighted mean angle (trapezoidal integrals)
    Measure fittedM;     // least-squares cos^m of the curve normalised to its peak
    Measure halfPowerM;  // m of the law with the measured full width at half maximum
};

// Every metric of one curve, samples ordered by angle (as CurveSamples gives).
EmissionMetrics ComputeEmissionMetrics(std::span<const EmissionSample> samples);

}  // namespace lab
