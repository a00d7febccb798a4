#include "shared/fit/FitPolynomial.h"

#include <algorithm>
#include <cmath>

#include "shared/core/NoValue.h"
#include "shared/fit/CentredLeastSquares.h"

namespace lab {

namespace {

constexpr int N = FIT_MAX_ORDER + 1;  // unknowns of the largest system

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
    CentredQr qr;
    if (!(halfSpan > 0) || !SolveCentred(points, count, m, centre, halfSpan, qr)) return false;
    double result[FIT_COEF_COUNT];
    ExpandToX(qr.d, m, centre, halfSpan, result);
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
