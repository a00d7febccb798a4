/*
 * Reads all eight coefficients whatever the degree, so unused ones must be 0.
 */
#include "shared/fit/Horner.h"

namespace lab {

double EvaluatePolynomial(const double coef[8], double x) {
    double value = coef[7];
    for (int k = 6; k >= 0; --k) value = coef[k] + x * value;
    return value;
}

}  // namespace lab
