#pragma once

#include <span>

namespace lab {

// Least-squares straight line y = intercept + slope x with the standard errors of both terms.
struct LineFit {
    double slope = 0.0;
    double intercept = 0.0;
    double slopeError = 0.0;       // NO_VALUE through two points: no residual to estimate from
    double interceptError = 0.0;   // likewise
    double residualSquares = 0.0;  // sum of the squared residuals
    int count = 0;

    double At(double x) const { return intercept + slope * x; }
};

// The line through the points (x[i], y[i]), spans of equal length. False with fit untouched
// for fewer than two points or when every x is equal. Sums are taken about the means, so a
// span far from x = 0 keeps its digits.
bool FitLine(std::span<const double> x, std::span<const double> y, LineFit& fit);

// Abscissa where two lines cross; false for parallel lines.
bool CrossLines(const LineFit& a, const LineFit& b, double& x);

}  // namespace lab
