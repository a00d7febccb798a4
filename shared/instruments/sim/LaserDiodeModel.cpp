#include "shared/instruments/sim/LaserDiodeModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lab {

double LaserDiodeModel::ThresholdMa(double t) const {
    return thresholdMaAt25 * std::exp((t - 25.0) / thresholdT0K);
}

double LaserDiodeModel::SlopeMwPerMa(double t) const {
    return slopeMwPerMaAt25 * std::exp(-(t - 25.0) / slopeT1K);
}

double LaserDiodeModel::PowerMw(double currentMa, double t) const {
    if (currentMa <= 0.0) return 0.0;
    const double threshold = ThresholdMa(t);
    const double spontaneous = 0.002 * currentMa / threshold;
    if (currentMa <= threshold) return spontaneous;
    return spontaneous + SlopeMwPerMa(t) * (currentMa - threshold);
}

double LaserDiodeModel::ForwardVolts(double currentMa, double t) const {
    if (currentMa <= 0.0) return 0.0;
    const double amps = currentMa / 1000.0;
    // Once the diode lases its carrier density is clamped, and so is the junction voltage:
    // above threshold only the series resistance adds to the voltage.
    const double junctionAmps = std::min(amps, ThresholdMa(t) / 1000.0);
    const double v = idealityVolts * std::log1p(junctionAmps / saturationAmps) + seriesOhms * amps +
                     voltsPerKelvin * (t - 25.0);
    return v > 0.0 ? v : 0.0;
}

double EmissionSource::Relative(double angleDeg) const {
    const double c = std::cos(angleDeg * std::numbers::pi / 180.0);
    return c > 0.0 ? std::pow(c, exponent) : 0.0;
}

}  // namespace lab
