#include "shared/instruments/sim/LaserDiodeModel.h"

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
    const double v = idealityVolts * std::log1p(amps / saturationAmps) + seriesOhms * amps +
                     voltsPerKelvin * (t - 25.0);
    return v > 0.0 ? v : 0.0;
}

double EmissionSource::Relative(double angleDeg) const {
    const double c = std::cos(angleDeg * std::numbers::pi / 180.0);
    return c > 0.0 ? std::pow(c, exponent) : 0.0;
}

}  // namespace lab
