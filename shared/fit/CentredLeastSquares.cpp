#include "shared/fit/CentredLeastSquares.h"

#include <cmath>
#include <vector>

namespace lab {

namespace {

constexpr int N = FIT_COEF_COUNT;

// A column of R whose diagonal falls this far below the column's own size is taken as
// dependent on the columns before it.
constexpr double RANK_TOLERANCE = 1e-13;

}  // namespace

bool SolveCentred(const FitPoint* points, int count, int m, double centre, double halfSpan,
                  CentredQr& qr) {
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
        if (!(norm > RANK_TOLERANCE * columnNorm)) return false;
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
    double* d = qr.d;
    qr.cols = cols;
    qr.residualSquares = 0.0;
    for (int i = cols; i < count; ++i)
        qr.residualSquares += b[static_cast<std::size_t>(i)] * b[static_cast<std::size_t>(i)];
    for (int k = 0; k < cols; ++k) {
        qr.r[k][k] = diagonal[k];
        for (int j = k + 1; j < cols; ++j) qr.r[k][j] = at(k, j);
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
void ExpandToX(const double d[FIT_COEF_COUNT], int m, double centre, double halfSpan,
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

}  // namespace lab
