/*
 * Reduces an angle-intensity curve to its peak, its widths at two levels, its centroid and its
 * cos^m exponents. CurveSamples keeps the complete rows and orders them by angle, an order
 * ComputeEmissionMetrics needs because it walks outwards from the peak by index. The refined peak
 * has to come first: levels, half widths and the normalised curve are all relative to it. The
 * width at half level then yields a closed-form exponent, which also starts the least-squares fit.
 */
#include "shared/fit/EmissionMetrics.h"

#include <algorithm>

#include "shared/fit/CosExponent.h"
#include "shared/fit/ParabolaVertex.h"

namespace lab {

std::vector<EmissionSample> CurveSamples(std::span<const float> cells, int columns, int rows,
                                         int angleColumn) {
    std::vector<EmissionSample> samples;
    if (columns <= 0) return samples;
    rows = std::min<int>(rows, static_cast<int>(cells.size() / static_cast<std::size_t>(columns)));
    for (int r = 0; r < rows; ++r) {
        const float* row = cells.data() + static_cast<std::size_t>(r) * columns + angleColumn;
        if (HasValue(row[0]) && HasValue(row[1])) samples.push_back({row[0], row[1]});
    }
    std::stable_sort(
        samples.begin(), samples.end(),
        [](const EmissionSample& a, const EmissionSample& b) { return a.angle < b.angle; });
    return samples;
}

namespace {

// Linear interpolation for the angle at the level: 40 at -12 degrees outside and 60 at -10 inside
// cross level 50 at t = 0.5, that is at -11 degrees.
double Between(const EmissionSample& outer, const EmissionSample& inner, double level) {
    if (outer.intensity == level) return outer.angle;
    const double t = (level - outer.intensity) / (inner.intensity - outer.intensity);
    return outer.angle + t * (inner.angle - outer.angle);
}

// Each loop stops at the first sample at or below the level, going outwards from the peak, so a
// side lobe farther out does not widen the result. This relies on left and right starting as
// NO_VALUE.
LevelWidth AtLevel(std::span<const EmissionSample> s, int peak, double peakAngle, double level,
                   Outcome missing) {
    LevelWidth w;
    for (int j = peak - 1; j >= 0 && IsNoValue(w.left); --j)
        if (s[j].intensity <= level) w.left = Between(s[j], s[j + 1], level);
    for (int j = peak + 1; j < static_cast<int>(s.size()) && IsNoValue(w.right); ++j)
        if (s[j].intensity <= level) w.right = Between(s[j], s[j - 1], level);
    // Each half width is filled on its own, so a curve cut off on one side still reports the
    // other, although the width as a whole is refused.
    if (!IsNoValue(w.left)) w.leftHalfWidth = peakAngle - w.left;
    if (!IsNoValue(w.right)) w.rightHalfWidth = w.right - peakAngle;
    if (IsNoValue(w.left) || IsNoValue(w.right)) {
        w.outcome = missing;
        return w;
    }
    w.outcome = Outcome::Computed;
    w.width = w.right - w.left;
    return w;
}

// Trapezoidal integrals of intensity and of angle times intensity. Samples (0, 1) and (10, 3) give
// area 20 and moment 150, a centroid of 7.5. Weighting by the angle step keeps uneven sampling
// from pulling the result towards dense regions.
Measure Centroid(std::span<const EmissionSample> s) {
    double moment = 0.0, area = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const double da = s[i].angle - s[i - 1].angle;
        area += 0.5 * da * (s[i].intensity + s[i - 1].intensity);
        moment += 0.5 * da * (s[i].angle * s[i].intensity + s[i - 1].angle * s[i - 1].intensity);
    }
    // Negative intensities can cancel the area even when the peak is positive, and the quotient
    // would then mean nothing.
    if (!(area > 0.0)) return Measure::Refused(Outcome::NoPositivePeak);
    return Measure::Of(moment / area);
}

}  // namespace

EmissionMetrics ComputeEmissionMetrics(std::span<const EmissionSample> s) {
    EmissionMetrics out;
    const int n = static_cast<int>(s.size());
    const auto refuseAll = [&out](Outcome why) {
        out.outcome = out.half.outcome = out.e2.outcome = why;
        out.centroid = out.fittedM = out.halfPowerM = Measure::Refused(why);
        return out;
    };
    if (n < EMISSION_MIN_POINTS) return refuseAll(Outcome::TooFewPoints);
    int peak = 0;
    // The strict comparison keeps the first of several equal maxima, the one at the smallest
    // angle.
    for (int i = 1; i < n; ++i)
        if (s[i].intensity > s[peak].intensity) peak = i;
    if (!(s[peak].intensity > 0.0)) return refuseAll(Outcome::NoPositivePeak);

    out.outcome = Outcome::Computed;
    out.peakAngle = s[peak].angle;
    out.peakIntensity = s[peak].intensity;
    // The parabola needs a neighbour on both sides; a peak at either end stays at its sample.
    if (peak > 0 && peak < n - 1) {
        double angle = 0.0, intensity = 0.0;
        if (ParabolaVertex(s[peak - 1].angle, s[peak - 1].intensity, s[peak].angle,
                           s[peak].intensity, s[peak + 1].angle, s[peak + 1].intensity, angle,
                           intensity)) {
            out.peakAngle = std::clamp(angle, s[peak - 1].angle, s[peak + 1].angle);
            // The refined maximum never falls below the highest measured intensity.
            out.peakIntensity = std::max(intensity, s[peak].intensity);
        }
    }
    out.half = AtLevel(s, peak, out.peakAngle, 0.5 * out.peakIntensity, Outcome::NoHalfLevel);
    out.e2 = AtLevel(s, peak, out.peakAngle, E2_LEVEL * out.peakIntensity, Outcome::NoE2Level);
    out.centroid = Centroid(s);
    // Without both half-level crossings there is no width to convert, so the reason of the width
    // is passed on.
    out.halfPowerM = out.half.outcome == Outcome::Computed
                         ? CosExponentFromHalfPowerAngle(out.half.width)
                         : Measure::Refused(out.half.outcome);

    std::vector<double> theta(s.size()), normalised(s.size());
    for (int i = 0; i < n; ++i) {
        // The fit takes the refined peak as the emission axis, not angle 0, so a tilted emitter is
        // not mistaken for a broader one.
        theta[i] = s[i].angle - out.peakAngle;
        normalised[i] = s[i].intensity / out.peakIntensity;
    }
    // Without a half-power exponent the search starts from m = 1, the Lambertian law.
    out.fittedM =
        FitCosExponent(theta, normalised, out.halfPowerM.Ok() ? out.halfPowerM.value : 1.0);
    return out;
}

}  // namespace lab
