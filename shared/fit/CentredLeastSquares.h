#pragma once

#include "shared/fit/FitPoint.h"
#include "shared/fit/FitPolynomial.h"

namespace lab {

// The polynomial least-squares problem in the variable t = (x - centre) / halfSpan, which
// maps the abscissas onto [-1, 1]: there the powers t^0 .. t^m are far from parallel, and
// Householder QR of that Vandermonde matrix keeps the digits the normal equations in x would
// lose (their condition number is the square of this one, and powers of x up to x^14 far
// from 0 overflow it).
struct CentredQr {
    int cols = 0;                                   // m + 1 unknowns
    double d[FIT_COEF_COUNT] = {};                  // coefficients of t^0 .. t^m
    double r[FIT_COEF_COUNT][FIT_COEF_COUNT] = {};  // R, upper triangle (row, column)
    double residualSquares = 0.0;                   // squared norm of Q^T y below row m
};

// Solves the problem of order m through `count` points; false when a column of R is
// dependent on the ones before it or a coefficient is not finite.
bool SolveCentred(const FitPoint* points, int count, int m, double centre, double halfSpan,
                  CentredQr& qr);

// Coefficients of x from those of t = (x - centre) / halfSpan (a linear map of d).
void ExpandToX(const double d[FIT_COEF_COUNT], int m, double centre, double halfSpan,
               double coef[FIT_COEF_COUNT]);

}  // namespace lab
