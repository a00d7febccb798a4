/*
 * Fits a polynomial, then rates the fit from a second factorisation of the same points.
 * FitPolynomial runs first and rejects unusable input, so the later steps can rely on finite
 * values and a positive span of x. The statistics are built in a local and copied out at the end,
 * which leaves the caller's untouched on failure.
 */
#include "shared/fit/FitStatistics.h"

#include <algorithm>
#include <cmath>

#include "shared/core/NoValue.h"
#include "shared/fit/CentredLeastSquares.h"

namespace lab {

namespace {

constexpr int N = FIT_COEF_COUNT;

// Inverse of the upper-triangular R, by back substitution column by column.
void InvertUpper(const CentredQr& qr, double inverse[N][N]) {
    const int n = qr.cols;
    for (int j = 0; j < n; ++j) {
        // Rows go from the last up because row i needs the entries below it in the same column.
        // For R = [2 1; 0 4], column 1 gives 1 / 4 = 0.25, then (0 - 1 * 0.25) / 2 = -0.125.
        for (int i = n - 1; i >= 0; --i) {
            double value = i == j ? 1.0 : 0.0;
            for (int k = i + 1; k < n; ++k) value -= qr.r[i][k] * inverse[k][j];
            inverse[i][j] = value / qr.r[i][i];
        }
    }
}

}  // namespace

bool FitPolynomialWithStatistics(const FitPoint* points, int count, int order,
                                 double coef[FIT_COEF_COUNT], FitStatistics& statistics) {
    if (!FitPolynomial(points, count, order, coef)) return false;
    double lo = points[0].x, hi = points[0].x, meanY = 0.0;
    for (int i = 0; i < count; ++i) {
        lo = std::min(lo, points[i].x);
        hi = std::max(hi, points[i].x);
        meanY += points[i].y;
    }
    meanY /= count;
    const double centre = 0.5 * (lo + hi);
    const double halfSpan = 0.5 * (hi - lo);
    CentredQr qr;
    if (!SolveCentred(points, count, order, centre, halfSpan, qr)) return false;

    FitStatistics result;
    result.degreesOfFreedom = count - qr.cols;
    double tss = 0.0;
    for (int i = 0; i < count; ++i) tss += (points[i].y - meanY) * (points[i].y - meanY);
    // Rounding could leave the residual sum just above the total; the cap keeps R² from dropping
    // below 0.
    const double rss = std::min(qr.residualSquares, tss);
    result.rSquared = tss > 0.0 ? 1.0 - rss / tss : NO_VALUE;
    for (double& e : result.coefError) e = NO_VALUE;
    // A parabola through three points leaves 3 - 3 = 0 degrees of freedom: there is no scatter to
    // estimate and the division below must be skipped.
    if (result.degreesOfFreedom > 0) {
        const double sd = std::sqrt(rss / result.degreesOfFreedom);
        result.residualSd = sd;
        double inverse[N][N] = {};
        InvertUpper(qr, inverse);
        // Column j of R^-1 expanded to the powers of x; the error of a_k is s times the norm
        // of row k of that expanded matrix.
        double expanded[N][N] = {};
        for (int j = 0; j < qr.cols; ++j) {
            double column[N] = {};
            for (int i = 0; i < qr.cols; ++i) column[i] = inverse[i][j];
            double x[N] = {};
            ExpandToX(column, order, centre, halfSpan, x);
            for (int k = 0; k < qr.cols; ++k) expanded[k][j] = x[k];
        }
        for (int k = 0; k < qr.cols; ++k) {
            double sum = 0.0;
            for (int j = 0; j < qr.cols; ++j) sum += expanded[k][j] * expanded[k][j];
            result.coefError[k] = sd * std::sqrt(sum);
        }
    } else {
        result.residualSd = NO_VALUE;
    }
    statistics = result;
    return true;
}

}  // namespace lab
