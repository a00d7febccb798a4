/*
 * Checks the goodness-of-fit figures that accompany a polynomial fit: degrees of freedom, R
 * squared, residual standard deviation and one standard error per coefficient. They are compared
 * with hand-worked values, with a separate covariance calculation, and with the same data moved
 * along x. The fit with statistics must return the plain solver's coefficients bit for bit and
 * refuse the same input. A figure that has no meaning for a given fit is set to the no-value
 * marker while the call still succeeds.
 */
#include "shared/fit/FitStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shared/core/NoValue.h"

namespace {

using lab::FitPoint;
using lab::FitStatistics;

TEST(FitStatistics, LineThroughScatteredPointsGivesTextbookValues) {
    // Residuals +1, -1, -1, +1 about y = 2x: RSS 4 on 2 degrees of freedom, TSS 24, Sxx 5
    // about the mean abscissa 1.5.
    const std::vector<FitPoint> points = {{0, 1}, {1, 1}, {2, 3}, {3, 7}};
    double coef[8];
    FitStatistics s;
    ASSERT_TRUE(lab::FitPolynomialWithStatistics(points.data(), 4, 1, coef, s));
    EXPECT_NEAR(coef[1], 2.0, 1e-12);
    EXPECT_EQ(s.degreesOfFreedom, 2);
    // The mean ordinate is 3, so the deviations -2, -2, 0 and 4 give the total of 24.
    EXPECT_NEAR(s.rSquared, 1.0 - 4.0 / 24.0, 1e-12);
    EXPECT_NEAR(s.residualSd, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(s.coefError[1], std::sqrt(2.0 / 5.0), 1e-12);
    // The intercept's variance is s^2 (1/n + mean^2 / Sxx) = 2 * (0.25 + 0.45) = 1.4.
    EXPECT_NEAR(s.coefError[0], std::sqrt(2.0 * (0.25 + 2.25 / 5.0)), 1e-12);
    for (int k = 2; k < 8; ++k) EXPECT_EQ(s.coefError[k], lab::NO_VALUE) << k;
}

// The covariance s^2 (X^T X)^-1 of a quadratic, by the normal equations: sound on a short
// span near zero, where they lose no digits.
void QuadraticErrorsByNormalEquations(const std::vector<FitPoint>& p, double sd, double err[3]) {
    // Entry (i, j) is the sum of x^(i+j). std::pow(0, 0) is 1, so a point at x = 0 still counts in
    // m[0][0], which ends up as the number of points.
    double m[3][3] = {};
    for (const FitPoint& q : p)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m[i][j] += std::pow(q.x, i + j);
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // Only the diagonal of the inverse is needed, each entry being its cofactor over the
    // determinant; the off-diagonal terms are covariances between coefficients.
    const double c00 = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    const double c11 = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    const double c22 = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    err[0] = sd * std::sqrt(c00);
    err[1] = sd * std::sqrt(c11);
    err[2] = sd * std::sqrt(c22);
}

TEST(FitStatistics, QuadraticErrorsMatchTheCovarianceOfTheNormalEquations) {
    std::vector<FitPoint> points;
    const double noise[] = {0.3, -0.2, 0.1, -0.4, 0.25, 0.05, -0.15, 0.2, -0.1};
    for (int i = 0; i < 9; ++i) {
        const double x = -2.0 + 0.5 * i;
        points.push_back({x, 1.0 - x + 0.5 * x * x + noise[i]});
    }
    double coef[8];
    FitStatistics s;
    ASSERT_TRUE(lab::FitPolynomialWithStatistics(points.data(), 9, 2, coef, s));
    // The residual sum is rebuilt from the raw points, and nine points less three coefficients
    // leave the 6 degrees of freedom used below.
    double rss = 0.0;
    for (const FitPoint& p : points) {
        const double r = p.y - (coef[0] + coef[1] * p.x + coef[2] * p.x * p.x);
        rss += r * r;
    }
    EXPECT_NEAR(s.residualSd, std::sqrt(rss / 6.0), 1e-12);
    double expected[3];
    // Passing the reported deviation, already checked above, makes this comparison test the
    // covariance part alone.
    QuadraticErrorsByNormalEquations(points, s.residualSd, expected);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(s.coefError[k], expected[k], 1e-10) << k;
    EXPECT_GT(s.rSquared, 0.9);
    EXPECT_LT(s.rSquared, 1.0);
}

TEST(FitStatistics, CoefficientsAreTheSolversOwnAndErrorsScaleFarFromZero) {
    // Currents far from zero: the errors follow the shift of the abscissas exactly as a
    // line's do (the slope's error does not depend on where x starts).
    for (int order = 1; order <= 7; ++order) {
        std::vector<FitPoint> points;
        for (int i = 0; i < 40; ++i) {
            const double x = 1000.0 + i;
            // The small sawtooth of 0 to 0.04 is not a polynomial of these orders, so residuals
            // remain and the errors stay above zero.
            points.push_back({x, std::sin(0.1 * i) + 0.01 * ((i * 7) % 5)});
        }
        double plain[8], coef[8];
        FitStatistics s;
        ASSERT_TRUE(lab::FitPolynomial(points.data(), 40, order, plain));
        ASSERT_TRUE(lab::FitPolynomialWithStatistics(points.data(), 40, order, coef, s));
        for (int k = 0; k < 8; ++k) EXPECT_EQ(coef[k], plain[k]) << order << " a" << k;
        for (int k = 0; k <= order; ++k) {
            EXPECT_TRUE(std::isfinite(s.coefError[k])) << order << " a" << k;
            EXPECT_GT(s.coefError[k], 0.0) << order << " a" << k;
        }
        // Only the slope's error and the residual deviation survive a shift in x. The intercept's
        // error contains the mean abscissa, so it is not compared.
        if (order == 1) {
            double shiftedCoef[8];
            FitStatistics shifted;
            std::vector<FitPoint> near = points;
            for (FitPoint& p : near) p.x -= 1000.0;
            ASSERT_TRUE(lab::FitPolynomialWithStatistics(near.data(), 40, 1, shiftedCoef, shifted));
            EXPECT_NEAR(s.coefError[1], shifted.coefError[1], 1e-12);
            EXPECT_NEAR(s.residualSd, shifted.residualSd, 1e-12);
        }
    }
}

TEST(FitStatistics, ExactAndDegenerateFits) {
    double coef[8];
    FitStatistics s;
    // As many points as coefficients: exact, no degree of freedom left.
    const std::vector<FitPoint> three = {{0, 1}, {1, 3}, {2, 7}};
    ASSERT_TRUE(lab::FitPolynomialWithStatistics(three.data(), 3, 2, coef, s));
    EXPECT_EQ(s.degreesOfFreedom, 0);
    EXPECT_EQ(s.rSquared, 1.0);
    // With no degree of freedom the deviation would be 0 / 0, so it and every coefficient error
    // are unset.
    EXPECT_EQ(s.residualSd, lab::NO_VALUE);
    for (double e : s.coefError) EXPECT_EQ(e, lab::NO_VALUE);

    // Every y equal: a perfect line, but nothing for R^2 to explain.
    const std::vector<FitPoint> flat = {{0, 2}, {1, 2}, {2, 2}, {3, 2}};
    ASSERT_TRUE(lab::FitPolynomialWithStatistics(flat.data(), 4, 1, coef, s));
    // The total sum of squares is 0 here, which leaves R squared without a denominator.
    EXPECT_EQ(s.rSquared, lab::NO_VALUE);
    EXPECT_NEAR(s.residualSd, 0.0, 1e-12);

    // The solver's refusals are the statistics' refusals, statistics untouched.
    FitStatistics untouched;
    // No real fit can give -7, so finding it afterwards shows that none of the three refusals
    // wrote this field.
    untouched.degreesOfFreedom = -7;
    const std::vector<FitPoint> vertical = {{1, 0}, {1, 1}, {1, 2}};
    EXPECT_FALSE(lab::FitPolynomialWithStatistics(vertical.data(), 3, 1, coef, untouched));
    EXPECT_FALSE(lab::FitPolynomialWithStatistics(vertical.data(), 1, 1, coef, untouched));
    EXPECT_FALSE(lab::FitPolynomialWithStatistics(three.data(), 3, 8, coef, untouched));
    EXPECT_EQ(untouched.degreesOfFreedom, -7);
}

}  // namespace
