#pragma once

namespace lab {

// a0 + a1 x + ... + a7 x^7 by Horner's rule from a7 down to a0, in double precision.
double EvaluatePolynomial(const double coef[8], double x);

}  // namespace lab
