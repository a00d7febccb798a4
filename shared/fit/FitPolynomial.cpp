#include "shared/fit/FitPolynomial.h"

#include <cmath>
#include <utility>

#include "shared/core/NoValue.h"

namespace lab {

namespace {

constexpr int N = FIT_MAX_ORDER + 1;  // unknowns of the largest system

bool FitLine(const FitPoint* points, int count, double coef[FIT_COEF_COUNT]) {
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (int i = 0; i < count; ++i) {
        sx += points[i].x;
        sy += points[i].y;
        sxx += points[i].x * points[i].x;
        sxy += points[i].x * points[i].y;
    }
    const double n = count;
    const double d = n * sxx - sx * sx;
    if (std::fabs(d) < 1e-20) return false;
    const double a1 = (n * sxy - sx * sy) / d;
    const double a0 = (sxx * sy - sx * sxy) / d;
    if (!std::isfinite(a0) || !std::isfinite(a1)) return false;
    coef[0] = a0;
    coef[1] = a1;
    return true;
}

// A polynomial of order m has a unique least-squares solution only through m + 1 distinct
// abscissas; below that the normal equations are singular and rounding would hide it.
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

// Normal equations with the unknowns ordered from the highest power down, eliminated row by row:
// each remaining row is divided by its entry in column k, then every row below k becomes row k
// minus itself. A row whose entry in column k is already 0 needs no elimination there and is left
// alone (symmetric abscissas make odd power sums exactly 0); a pivot row with a 0 there is
// exchanged with the first row below that has none.
bool FitNormalEquations(const FitPoint* points, int count, int m, double coef[FIT_COEF_COUNT]) {
    if (!HasDistinctAbscissas(points, count, m + 1)) return false;

    // s[j] = sum x^(j-1) for j = 1..2m+1, t[j] = sum y x^(j-2) for j = 2..2m+1 (1-based).
    double s[2 * N + 1] = {};
    double t[2 * N + 1] = {};
    for (int i = 0; i < count; ++i) {
        double power = 1.0;
        for (int j = 1; j <= 2 * m + 1; ++j) {
            s[j] += power;
            if (j + 1 <= 2 * m + 1) t[j + 1] += points[i].y * power;
            power *= points[i].x;
        }
    }

    const int size = m + 1;
    double a[N + 1][N + 1];  // 1-based
    double r[N + 1];
    for (int row = 1; row <= size; ++row) {
        for (int col = 1; col <= size; ++col) a[row][col] = s[2 * m + 3 - row - col];
        r[row] = t[m + 3 - row];
    }

    for (int k = 1; k <= size; ++k) {
        if (a[k][k] == 0.0) {
            int other = k + 1;
            while (other <= size && a[other][k] == 0.0) ++other;
            if (other > size) return false;
            std::swap(a[k], a[other]);
            std::swap(r[k], r[other]);
        }
        bool eliminate[N + 1] = {};
        for (int i = k; i <= size; ++i) {
            const double p = a[i][k];
            if (!std::isfinite(p)) return false;
            if (p == 0.0) continue;
            eliminate[i] = true;
            r[i] /= p;
            for (int col = 1; col <= size; ++col) a[i][col] /= p;
        }
        for (int row = k + 1; row <= size; ++row) {
            if (!eliminate[row]) continue;
            r[row] = r[k] - r[row];
            for (int col = 1; col <= size; ++col) a[row][col] = a[k][col] - a[row][col];
        }
    }

    double x[N + 1];
    for (int i = size; i >= 1; --i) {
        double value = r[i];
        for (int j = i + 1; j <= size; ++j) value -= a[i][j] * x[j];
        if (!std::isfinite(value)) return false;
        x[i] = value;
    }
    for (int k = 0; k < FIT_COEF_COUNT; ++k) coef[k] = k <= m ? x[m + 1 - k] : 0.0;
    return true;
}

}  // namespace

bool FitPolynomial(const FitPoint* points, int count, int order, double coef[FIT_COEF_COUNT]) {
    if (count <= 1 || order < 1 || order > FIT_MAX_ORDER) return false;
    for (int k = 0; k < FIT_COEF_COUNT; ++k) coef[k] = NO_VALUE;
    if (order == 1) return FitLine(points, count, coef);
    for (int k = 0; k < FIT_COEF_COUNT; ++k) coef[k] = 0.0;
    if (FitNormalEquations(points, count, order, coef)) return true;
    for (int k = 0; k < FIT_COEF_COUNT; ++k) coef[k] = NO_VALUE;
    return false;
}

}  // namespace lab
