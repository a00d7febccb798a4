/*
 * Checks that polynomial evaluation uses all eight coefficients, lowest power first.
 */
#include "shared/fit/Horner.h"

#include <gtest/gtest.h>

namespace {

TEST(Horner, EvaluatesEveryCoefficient) {
    const double coef[8] = {1, -2, 3, -4, 5, -6, 7, -8};
    struct Case {
        double x;
        double expected;
    };
    // expected = sum coef[k] x^k, written out.
    for (const Case c : {Case{0, 1}, Case{1, -4}, Case{-1, 36}, Case{2, -711}}) {
        // At x = -1 the alternating signs cancel, so the terms add up: 1 + 2 + ... + 8 = 36.
        EXPECT_DOUBLE_EQ(lab::EvaluatePolynomial(coef, c.x), c.expected) << c.x;
    }
}

TEST(Horner, ZerosAboveTheOrderLeaveTheFitUnchanged) {
    const double quadratic[8] = {1, 1, 1, 0, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(lab::EvaluatePolynomial(quadratic, 3.0), 13.0);
}

}  // namespace
