#pragma once

#include "shared/fit/FitPoint.h"

namespace lab {

inline constexpr int FIT_MAX_ORDER = 7;
inline constexpr int FIT_COEF_COUNT = 8;

// Least-squares polynomial y = a0 + a1 x + ... + a7 x^7 of the given order (1..7) through
// `count` points. On success coef[0..7] holds a0..a7: after a line (order 1) a2..a7 are
// NO_VALUE, after a polynomial of order m the coefficients above a_m are 0.
// Fails, leaving coef as it was, when count <= 1 or the order is outside 1..7. Fails with every
// coefficient NO_VALUE when the problem has no unique solution (all x equal for a line, fewer
// distinct x than order + 1, numerically dependent powers) or a value is not finite.
// The problem is solved on x mapped to [-1, 1] by Householder QR, then expanded back to the
// coefficients of x, so spans far from x = 0 keep their accuracy.
bool FitPolynomial(const FitPoint* points, int count, int order, double coef[FIT_COEF_COUNT]);

}  // namespace lab
