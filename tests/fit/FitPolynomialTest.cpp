/*
 * Runs the polynomial least-squares solver on small point sets whose answer is known and checks
 * both the coefficients and the way it fails. Callers always pass an array of eight coefficients,
 * lowest power first, whatever the order. A refused count or order returns false and leaves that
 * array alone, while a system that cannot be solved returns false with all eight entries unset.
 * After a success the entries above the order are 0, except after a line, where they are unset.
 */
#include "shared/fit/FitPolynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shared/core/NoValue.h"
#include "shared/fit/Horner.h"

namespace {

using lab::FitPoint;
using lab::FitPolynomial;

// Compared with exact equality throughout, so the marker has to be a value equal to itself, which
// a NaN is not.
constexpr double UNSET = lab::NO_VALUE;

// The callback is a plain function pointer, so only lambdas without captures can be passed.
std::vector<FitPoint> Sample(const std::vector<double>& xs, double (*f)(double)) {
    std::vector<FitPoint> points;
    for (double x : xs) points.push_back({x, f(x)});
    return points;
}

// The pointer carries no length, so the caller must pass a full array of eight.
void ExpectAllUnset(const double* coef) {
    for (int k = 0; k < 8; ++k) EXPECT_EQ(coef[k], UNSET) << "a" << k;
}

TEST(FitPolynomial, QuadraticThroughFourPointsIsExact) {
    const std::vector<FitPoint> points = {{0, 1}, {1, 3}, {2, 7}, {3, 13}};
    // Left uninitialised: the zeros expected above order 2 have to be written by the solver.
    double coef[8];
    ASSERT_TRUE(FitPolynomial(points.data(), 4, 2, coef));
    EXPECT_NEAR(coef[0], 1.0, 1e-12);
    EXPECT_NEAR(coef[1], 1.0, 1e-12);
    EXPECT_NEAR(coef[2], 1.0, 1e-12);
    for (int k = 3; k < 8; ++k) EXPECT_EQ(coef[k], 0.0) << "a" << k;
}

TEST(FitPolynomial, TwoPointsGiveTheirLineAndLeaveHigherCoefficientsUnset) {
    const std::vector<FitPoint> points = {{1, 5}, {3, 1}};
    double coef[8];
    ASSERT_TRUE(FitPolynomial(points.data(), 2, 1, coef));
    // Slope (1 - 5) / (3 - 1) = -2, and the intercept follows as 5 + 2 * 1 = 7.
    EXPECT_NEAR(coef[1], -2.0, 1e-12);
    EXPECT_NEAR(coef[0], 7.0, 1e-12);
    for (int k = 2; k < 8; ++k) EXPECT_EQ(coef[k], UNSET) << "a" << k;
}

TEST(FitPolynomial, LineIsLeastSquaresOverScatteredPoints) {
    // Residuals +1, -1, -1, +1 around y = 2x: the best line is y = 2x itself.
    const std::vector<FitPoint> points = {{0, 1}, {1, 1}, {2, 3}, {3, 7}};
    double coef[8];
    ASSERT_TRUE(FitPolynomial(points.data(), 4, 1, coef));
    EXPECT_NEAR(coef[1], 2.0, 1e-12);
    EXPECT_NEAR(coef[0], 0.0, 1e-12);
}

TEST(FitPolynomial, TooFewPointsOrBadOrderLeaveCoefficientsUntouched) {
    const std::vector<FitPoint> points = {{1, 2}, {2, 3}, {3, 5}};
    struct Case {
        int count;
        int order;
    };
    // One point or none, and orders just outside 1 to 7, are refused before anything is written.
    // Two points for a quadratic pass this gate and fail later as a singular system.
    for (const Case c : {Case{1, 1}, Case{1, 3}, Case{0, 2}, Case{3, 0}, Case{3, 8}}) {
        double coef[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_FALSE(FitPolynomial(points.data(), c.count, c.order, coef))
            << c.count << " points, order " << c.order;
        for (int k = 0; k < 8; ++k) EXPECT_EQ(coef[k], k + 1.0);
    }
}

TEST(FitPolynomial, SingularSystemsFailWithEveryCoefficientUnset) {
    struct Case {
        const char* what;
        std::vector<FitPoint> points;
        int order;
    };
    // An order n needs n + 1 distinct abscissas; repeated x values add points but no information.
    // Order 7 therefore fails on seven distinct x, and the cubic fails on four points that share
    // two.
    const std::vector<Case> cases = {
        {"line on equal x", {{2, 1}, {2, 5}, {2, 9}}, 1},
        {"cubic on two distinct x", {{0, 1}, {1, 2}, {0, 1.5}, {1, 2.5}}, 3},
        {"quadratic on two points", {{0, 1}, {4, 2}}, 2},
        {"order 7 on seven distinct x", Sample({0, 1, 2, 3, 4, 5, 6}, [](double x) { return x; }),
         7},
        {"quadratic with all x at zero", {{0, 1}, {0, 2}, {0, 3}}, 2},
    };
    for (const Case& c : cases) {
        double coef[8] = {};
        EXPECT_FALSE(
            FitPolynomial(c.points.data(), static_cast<int>(c.points.size()), c.order, coef))
            << c.what;
        ExpectAllUnset(coef);
    }
}

TEST(FitPolynomial, NonFiniteInputFails) {
    const double inf = std::numeric_limits<double>::infinity();
    // The abscissas are ordinary and would give a solvable system, so the failure has to come from
    // the single infinite y.
    const std::vector<FitPoint> points = {{0, 1}, {1, inf}, {2, 3}, {3, 4}};
    for (int order : {1, 2}) {
        double coef[8];
        EXPECT_FALSE(FitPolynomial(points.data(), 4, order, coef)) << order;
        ExpectAllUnset(coef);
    }
}

TEST(FitPolynomial, SymmetricAbscissasWithZeroOddSumsStillFit) {
    // Over -2..2 every odd power sum is exactly 0, which puts zeros on the elimination's path.
    const auto points = Sample({-2, -1, 0, 1, 2}, [](double x) { return 3 - 2 * x + 0.5 * x * x; });
    double coef[8];
    ASSERT_TRUE(FitPolynomial(points.data(), 5, 2, coef));
    EXPECT_NEAR(coef[0], 3.0, 1e-12);
    EXPECT_NEAR(coef[1], -2.0, 1e-12);
    EXPECT_NEAR(coef[2], 0.5, 1e-12);

    const auto cubic = Sample({-3, -2, -1, 0, 1, 2, 3}, [](double x) { return x * x * x - x; });
    // The array still holds the quadratic's result, so the cubic must overwrite it, including a3,
    // which was 0.
    ASSERT_TRUE(FitPolynomial(cubic.data(), 7, 3, coef));
    const double expected[4] = {0, -1, 0, 1};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(coef[k], expected[k], 1e-12) << "a" << k;
}

TEST(FitPolynomial, QuinticOverZeroToTwentyIsAccurate) {
    std::vector<double> xs;
    for (int x = 0; x <= 20; ++x) xs.push_back(x);
    const auto points = Sample(
        xs, [](double x) { return 1 + x + x * x + x * x * x + x * x * x * x + x * x * x * x * x; });
    double coef[8];
    ASSERT_TRUE(FitPolynomial(points.data(), 21, 5, coef));
    // The ordinates reach 3368421 at x = 20, so the tolerance is looser than in the small cases.
    for (int k = 0; k <= 5; ++k) EXPECT_NEAR(coef[k], 1.0, 1e-6) << "a" << k;
    EXPECT_EQ(coef[6], 0.0);
    EXPECT_EQ(coef[7], 0.0);
}

TEST(FitPolynomial, EveryOrderRecoversItsPolynomialOnSmallAbscissas) {
    std::vector<double> xs;
    // Steps of 0.25 are exact in binary, giving 23 abscissas from -2.5 to 3.
    for (int i = -10; i <= 12; ++i) xs.push_back(i * 0.25);
    // Starts at 2 because a line leaves its higher entries unset, which would not match the zeros
    // in truth.
    for (int order = 2; order <= 7; ++order) {
        double truth[8] = {};
        // Signs alternate and sizes grow: 0.5, -1, 1.5, -2 and so on, so swapped or shifted
        // coefficients show up.
        for (int k = 0; k <= order; ++k) truth[k] = (k % 2 ? -1.0 : 1.0) * (k + 1) * 0.5;
        std::vector<FitPoint> points;
        for (double x : xs) points.push_back({x, lab::EvaluatePolynomial(truth, x)});
        double coef[8];
        ASSERT_TRUE(FitPolynomial(points.data(), static_cast<int>(points.size()), order, coef))
            << order;
        for (int k = 0; k < 8; ++k) EXPECT_NEAR(coef[k], truth[k], 1e-6) << order << " a" << k;
    }
}

}  // namespace
