/*
 * Fits a straight line from sums of deviations and finds where two such lines meet.
 */
#include "shared/fit/LineFit.h"

#include <cmath>

#include "shared/core/NoValue.h"

namespace lab {

bool FitLine(std::span<const double> x, std::span<const double> y, LineFit& fit) {
    const int n = static_cast<int>(x.size());
    if (n < 2 || y.size() != x.size()) return false;
    double meanX = 0.0, meanY = 0.0;
    for (int i = 0; i < n; ++i) {
        meanX += x[i];
        meanY += y[i];
    }
    meanX /= n;
    meanY /= n;
    double sxx = 0.0, sxy = 0.0;
    for (int i = 0; i < n; ++i) {
        const double dx = x[i] - meanX, dy = y[i] - meanY;
        sxx += dx * dx;
        sxy += dx * dy;
    }
    // Written as a negation so that a NaN sum is refused along with the zero that equal abscissas
    // give.
    if (!(sxx > 0.0)) return false;
    LineFit result;
    result.count = n;
    result.slope = sxy / sxx;
    result.intercept = meanY - result.slope * meanX;
    // Residuals summed directly rather than as syy - slope * sxy, which cancels to noise on
    // an exact line.
    double rss = 0.0;
    for (int i = 0; i < n; ++i) {
        const double r = y[i] - result.At(x[i]);
        rss += r * r;
    }
    result.residualSquares = rss;
    // Slope and intercept use up two points, so with n = 2 the variance would divide by 0.
    if (n > 2) {
        const double variance = rss / (n - 2);
        result.slopeError = std::sqrt(variance / sxx);
        result.interceptError = std::sqrt(variance * (1.0 / n + meanX * meanX / sxx));
    } else {
        result.slopeError = NO_VALUE;
        result.interceptError = NO_VALUE;
    }
    fit = result;
    return true;
}

bool CrossLines(const LineFit& a, const LineFit& b, double& x) {
    const double dSlope = a.slope - b.slope;
    if (dSlope == 0.0) return false;
    x = (b.intercept - a.intercept) / dSlope;
    return std::isfinite(x);
}

}  // namespace lab
