/*
 * Fits a straight line to ln(threshold) against temperature and inverts its slope to get T0,
 * refusing with a reason when the line cannot be fitted or does not rise.
 */
#include "shared/fit/CharacteristicTemperature.h"

#include <cmath>
#include <vector>

#include "shared/fit/LineFit.h"

namespace lab {

Measure CharacteristicTemperature(std::span<const TemperatureThreshold> pairs) {
    std::vector<double> temperature, logThreshold;
    for (const TemperatureThreshold& p : pairs) {
        if (!std::isfinite(p.celsius) || IsNoValue(p.celsius) || !std::isfinite(p.thresholdMa) ||
            IsNoValue(p.thresholdMa) || !(p.thresholdMa > 0.0))
            continue;
        temperature.push_back(p.celsius);
        logThreshold.push_back(std::log(p.thresholdMa));
    }
    LineFit line;
    if (!FitLine(temperature, logThreshold, line))
        return Measure::Refused(Outcome::TooFewTemperatures);
    if (!(line.slope > 0.0)) return Measure::Refused(Outcome::ThresholdNotRising);
    const double t0 = 1.0 / line.slope;
    // First-order propagation through 1 / slope: a slope of 0.02 with error 0.001 gives T0 = 50
    // with error 0.001 / 0.0004 = 2.5.
    const double error =
        IsNoValue(line.slopeError) ? NO_VALUE : line.slopeError / (line.slope * line.slope);
    return Measure::Of(t0, error);
}

}  // namespace lab
