#pragma once

#include "shared/fit/FitPoint.h"
#include "shared/fit/FitPolynomial.h"

namespace lab {

// How well a least-squares polynomial describes its points.
struct FitStatistics {
    int degreesOfFreedom = 0;  // points less fitted coefficients
    double rSquared = 0.0;     // 1 - RSS / TSS; NO_VALUE when every y is equal
    double residualSd = 0.0;   // sqrt(RSS / degreesOfFreedom); NO_VALUE with none
    // Standard errors of a0 .. a_order; NO_VALUE above the order and without any degree
    // of freedom.
    double coefError[FIT_COEF_COUNT] = {};
};

// FitPolynomial, with the same arguments, result and coefficients, plus the statistics of the
// fit, filled only on success. They come from the solver's QR factors of the problem on the
// centred abscissas: RSS is the part of Q^T y beyond the fitted rows, the covariance of the
// centred coefficients is s^2 R^-1 R^-T, carried to the coefficients of x through the same
// linear expansion as the coefficients themselves.
bool FitPolynomialWithStatistics(const FitPoint* points, int count, int order,
                                 double coef[FIT_COEF_COUNT], FitStatistics& statistics);

}  // namespace lab
