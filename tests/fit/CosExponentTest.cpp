/*
 * Checks both ways to the exponent m of a cos^m curve: directly from the full angle at half power,
 * and by an iterative fit to samples from a given start value. Each must also refuse input that
 * determines no positive exponent.
 */
#include "shared/fit/CosExponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"

namespace {

using lab::Outcome;

constexpr double PI = 3.14159265358979323846;

TEST(CosExponent, HalfPowerAngleGivesTheModelsExponent) {
    // The values the graphs dialog prints for these angles.
    struct Case {
        double angle;
        const char* text;
    };
    // The angle is the full width, so cos(angle / 2)^m = 1/2 and m = ln(0.5) / ln(cos(angle / 2)).
    // For 60 degrees that is -0.6931 / -0.1438 = 4.82.
    for (const Case k : {Case{9.0, "224.51"}, Case{60.0, "4.82"}, Case{90.0, "2.00"}}) {
        const auto m = lab::CosExponentFromHalfPowerAngle(k.angle);
        ASSERT_TRUE(m.Ok()) << k.angle;
        EXPECT_EQ(lab::CrtFormat("%1.2f", m.value), k.text);
    }
    // At 180 degrees the half angle has cosine 0, which leaves no positive exponent. At 1e-9
    // degrees the cosine rounds to exactly 1, its logarithm is 0 and the division fails.
    for (double bad : {0.0, -10.0, 180.0, 200.0, double(lab::NO_VALUE), 1e-9}) {
        const auto m = lab::CosExponentFromHalfPowerAngle(bad);
        EXPECT_EQ(m.outcome, Outcome::NoHalfPowerExponent) << bad;
        EXPECT_EQ(m.value, lab::NO_VALUE) << bad;
    }
}

TEST(CosExponent, FitFindsTheExponentOfAnExactCurveFromAnyStart) {
    for (double m : {1.0, 4.82, 8.0, 224.51}) {
        std::vector<double> theta, y;
        for (int i = -120; i <= 120; ++i) {
            theta.push_back(0.5 * i);  // to +-60 degrees, beyond where cos^224 vanishes
            y.push_back(std::pow(std::cos(0.5 * i * PI / 180.0), m));
        }
        // The starts lie below and above the answer: for 224.51 they are 1, 673.53 and 44.9.
        for (double start : {1.0, m * 3.0, m / 5.0}) {
            const auto fit = lab::FitCosExponent(theta, y, start);
            ASSERT_TRUE(fit.Ok()) << m << " from " << start;
            EXPECT_NEAR(fit.value, m, 1e-6 * m) << m << " from " << start;
            EXPECT_NEAR(fit.error, 0.0, 1e-6) << m;
        }
    }
}

TEST(CosExponent, FitRefusesWithoutSamplesOffTheAxis) {
    // On the axis the cosine is 1 and every power of it is 1, so such samples say nothing about m.
    // At 90 and -100 degrees the cosine is zero or negative, so only the axis sample remains
    // there.
    const std::vector<double> axisOnly = {0.0, 0.0}, beyond = {90.0, -100.0, 0.0};
    const std::vector<double> ones = {1.0, 1.0}, three = {0.0, 0.0, 1.0};
    EXPECT_EQ(lab::FitCosExponent(axisOnly, ones, 1.0).outcome, Outcome::TooFewPoints);
    EXPECT_EQ(lab::FitCosExponent(beyond, three, 1.0).outcome, Outcome::TooFewPoints);
    // A curve rising away from the axis has no positive exponent.
    const std::vector<double> theta = {-20.0, -10.0, 10.0, 20.0}, rising = {2.0, 1.5, 1.5, 2.0};
    const auto fit = lab::FitCosExponent(theta, rising, 1.0);
    EXPECT_EQ(fit.outcome, Outcome::NoConvergence);
    EXPECT_EQ(fit.value, lab::NO_VALUE);
}

}  // namespace
