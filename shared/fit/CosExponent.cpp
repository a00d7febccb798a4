/*
 * Finds the exponent m of cos(theta)^m either in closed form from a full width at half power, or
 * by a damped one-parameter Gauss-Newton search over samples. The search stores ln cos(theta) once
 * per sample, so a model value is a single exp(m * logCos). Both ways return a value or the reason
 * for refusing one.
 */
#include "shared/fit/CosExponent.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lab {

namespace {

constexpr double MODEL_PI = 3.1416;
constexpr double PI = 3.14159265358979323846;
constexpr int MAX_ITERATIONS = 200;
// Beyond these the curve is no cos^m law: flat (or rising off the axis) below, a spike
// narrower than any sampling above.
constexpr double MIN_EXPONENT = 1e-6;
constexpr double MAX_EXPONENT = 1e6;

struct Sample {
    double logCos;  // ln cos(theta), negative
    double y;
};

double Cost(const std::vector<Sample>& samples, double m) {
    double sum = 0.0;
    for (const Sample& s : samples) {
        const double r = std::exp(m * s.logCos) - s.y;
        sum += r * r;
    }
    return sum;
}

}  // namespace

Measure CosExponentFromHalfPowerAngle(double fullAngle) {
    if (!(fullAngle > 0.0 && fullAngle < 180.0))
        return Measure::Refused(Outcome::NoHalfPowerExponent);
    // Dividing by 360 halves the angle and converts it to radians in one go: 120 degrees gives cos
    // 60 = 0.5, hence m close to 1.
    const double m = -std::log(2.0) / std::log(std::cos(fullAngle * MODEL_PI / 360.0));
    // A tiny angle rounds the cosine to 1 and its log to 0, so m is infinite; just below 180
    // degrees half of 3.1416 exceeds pi/2, the cosine turns negative and m is NaN.
    if (!std::isfinite(m) || !(m > 0.0)) return Measure::Refused(Outcome::NoHalfPowerExponent);
    return Measure::Of(m);
}

Measure FitCosExponent(std::span<const double> theta, std::span<const double> normalised,
                       double start) {
    std::vector<Sample> samples;
    for (std::size_t i = 0; i < theta.size() && i < normalised.size(); ++i) {
        const double c = std::cos(theta[i] * PI / 180.0);
        if (!(c > 0.0) || !std::isfinite(normalised[i])) continue;
        const double logCos = std::log(c);
        // A sample on the axis has model value 1 whatever m is, so it says nothing about m and
        // would only inflate the degrees of freedom.
        if (logCos < 0.0) samples.push_back({logCos, normalised[i]});
    }
    if (samples.size() < 2) return Measure::Refused(Outcome::TooFewPoints);

    double m = start > 0.0 && std::isfinite(start) ? start : 1.0;
    double cost = Cost(samples, m);
    double jj = 0.0;
    for (int iteration = 0; iteration < MAX_ITERATIONS; ++iteration) {
        double jr = 0.0;
        jj = 0.0;
        for (const Sample& s : samples) {
            const double model = std::exp(m * s.logCos);
            // Derivative of exp(m * logCos) with respect to m.
            const double j = s.logCos * model;
            jr += j * (model - s.y);
            jj += j * j;
        }
        // Zero when every model value has underflowed, as a huge m does; no step can be computed
        // then.
        if (!(jj > 0.0)) return Measure::Refused(Outcome::NoConvergence);
        double step = -jr / jj;
        // Damped: halve the step until it keeps m positive and does not raise the cost.
        double next = m + step, nextCost = 0.0;
        for (int halving = 0; halving < 60; ++halving) {
            if (next > 0.0) {
                nextCost = Cost(samples, next);
                if (nextCost <= cost) break;
            }
            step *= 0.5;
            next = m + step;
        }
        if (!(next > MIN_EXPONENT) || next > MAX_EXPONENT)
            return Measure::Refused(Outcome::NoConvergence);
        const bool settled = std::fabs(next - m) <= 1e-12 * std::max(1.0, m);
        m = next;
        cost = std::min(cost, nextCost);
        if (settled) {
            const int dof = static_cast<int>(samples.size()) - 1;
            // Residual variance over the sum of squared derivatives. jj belongs to the m before
            // the last step, which has moved by no more than the settling tolerance.
            const double error = dof > 0 ? std::sqrt(Cost(samples, m) / dof / jj) : NO_VALUE;
            return Measure::Of(m, error);
        }
    }
    return Measure::Refused(Outcome::NoConvergence);
}

}  // namespace lab
