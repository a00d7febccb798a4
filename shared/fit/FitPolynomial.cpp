#include "shared/fit/FitPolynomial.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shared/core/NoValue.h"

namespace lab {

namespace {

constexpr int N = FIT_MAX_ORDER + 1;  // unknowns of the largest system

// A column of R whose diagonal falls this far below the column's own size is taken as
// dependent on the columns before it.
constexpr double kRankTolerance = 1e-13;

// A polynomial of order m has a unique least-squares solution only through m + 1 distinct
// abscissas; below that the problem is rank-deficient.
bool HasDistinctAbscissas(const FitPoint* points, int count, int needed) {
    double seen[N];
    int found = 0;
    for (int i = 0; i < count && found < needed; ++i) {
        bool known = false;
        for (int j = 0; j < found && !known; ++j) known = seen[j] == points[i].x;
        if (!known) seen[found++] = points[i].x;
    }
    return found >= needed;
}

// Least squares in the variable t = (x - centre) / halfSpan, which maps the abscissas onto
// [-1, 1]: there the powers t^0 .. t^m are far from parallel, and Householder QR of that
// Vandermonde matrix keeps the digits the normal equations in x would lose (their condition
// number is the square of this one, and powers of x up to x^14 far from 0 overflow it).
// d receives the coefficients of t^0 .. t^m.
bool SolveCentred(const FitPoint* points, int count, int m, double centre, double halfSpan,
                  double d[N]) {
    const int cols = m + 1;
    std::vector<double> a(static_cast<std::size_t>(count) * cols);  // row-major
    std::vector<double> b(static_cast<std::size_t>(count));
    const auto at = [&](int row, int col) -> double& {
        return a[static_cast<std::size_t>(row) * cols + col];
    };
    for (int i = 0; i < count; ++i) {
        const double t = (points[i].x - centre) / halfSpan;
        double power = 1.0;
        for (int j = 0; j < cols; ++j) {
            at(i, j) = power;
            power *= t;
        }
        b[static_cast<std::size_t>(i)] = points[i].y;
    }

    double diagonal[N];
    for (int k = 0; k < cols; ++k) {
        // Entries are powers of |t| <= 1, so plain sums of squares cannot overflow.
        double whole = 0.0, below = 0.0;
        for (int i = 0; i < count; ++i) {
            const double v = at(i, k);
            whole += v * v;
            if (i >= k) below += v * v;
        }
        const double columnNorm = std::sqrt(whole);
        const double norm = std::sqrt(below);
        if (!(norm > kRankTolerance * columnNorm)) return false;
        const double alpha = at(k, k) > 0 ? -norm : norm;
        // Reflector v = x - alpha e1, stored in place of column k below the diagonal.
        at(k, k) -= alpha;
        const double vv = -2.0 * alpha * at(k, k);  // v . v, never 0 since norm > 0
        const auto reflect = [&](auto&& value) {
            double dot = 0.0;
            for (int i = k; i < count; ++i) dot += at(i, k) * value(i);
            const double f = 2.0 * dot / vv;
            for (int i = k; i < count; ++i) value(i) -= f * at(i, k);
        };
        for (int j = k + 1; j < cols; ++j) reflect([&](int i) -> double& { return at(i, j); });
        reflect([&](int i) -> double& { return b[static_cast<std::size_t>(i)]; });
        diagonal[k] = alpha;
    }
    for (int k = cols - 1; k >= 0; --k) {
        double value = b[static_cast<std::size_t>(k)];
        for (int j = k + 1; j < cols; ++j) value -= at(k, j) * d[j];
        d[k] = value / diagonal[k];
        if (!std::isfinite(d[k])) return false;
    }
    return true;
}

// Coefficients of x from those of t = (x - centre) / halfSpan, by Horner's rule on
// polynomials: q = d_m, then q = q (x / halfSpan - centre / halfSpan) + d_j down to j = 0.
void ExpandToX(const double d[N], int m, double centre, double halfSpan,
               double coef[FIT_COEF_COUNT]) {
    const double slope = 1.0 / halfSpan;
    const double shift = -centre / halfSpan;
    double q[N] = {};
    q[0] = d[m];
    for (int j = m - 1; j >= 0; --j) {
        for (int k = m - j; k >= 1; --k) q[k] = q[k] * shift + q[k - 1] * slope;
        q[0] = q[0] * shift + d[j];
    }
    for (int k = 0; k <= m; ++k) coef[k] = q[k];
}

bool Fit(const FitPoint* points, int count, int m, double coef[FIT_COEF_COUNT]) {
    if (!HasDistinctAbscissas(points, count, m + 1)) return false;
    double lo = points[0].x, hi = points[0].x;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
        lo = std::min(lo, points[i].x);
        hi = std::max(hi, points[i].x);
    }
    const double centre = 0.5 * (lo + hi);
    const double halfSpan = 0.5 * (hi - lo);
    double d[N];
    if (!(halfSpan > 0) || !SolveCentred(points, count, m, centre, halfSpan, d)) return false;
    double result[FIT_COEF_COUNT];
    ExpandToX(d, m, centre, halfSpan, result);
    for (int k = 0; k <= m; ++k)
        if (!std::isfinite(result[k])) return false;
    for (int k = 0; k <= m; ++k) coef[k] = result[k];
    return true;
}

// The line's own degeneracy test: n Sxx - Sx^2 vanishes when every x is equal.
bool LineDeterminantVanishes(const FitPoint* points, int count) {
    double sx = 0.0, sxx = 0.0;
    for (int i = 0; i < count; ++i) {
        sx += points[i].x;
        sxx += points[i].x * points[i].x;
    }
    return std::fabs(count * sxx - sx * sx) < 1e-20;
}

}  // namespace

bool FitPolynomial(const FitPoint* points, int count, int order, double coef[FIT_COEF_COUNT]) {
    if (count <= 1 || order < 1 || order > FIT_MAX_ORDER) return false;
    for (int k = 0; k < FIT_COEF_COUNT; ++k) coef[k] = NO_VALUE;
    // After a line a2..a7 stay unset; above a polynomial's order they are 0.
    if (order > 1)
        for (int k = 0; k < FIT_COEF_COUNT; ++k) coef[k] = 0.0;
    const bool ok =
        (order > 1 || !LineDeterminantVanishes(points, count)) && Fit(points, count, order, coef);
    if (!ok)
        for (int k = 0; k < FIT_COEF_COUNT; ++k) coef[k] = NO_VALUE;
    return ok;
}

}  // namespace lab
