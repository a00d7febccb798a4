/*
 * Checks lab::CharacteristicTemperature, which derives T0 from pairs of temperature and threshold
 * current. Exact exponential thresholds must give back the 50 K they were made with, scattered
 * ones must also give an error, and unusable series must be refused with a reason and NO_VALUE.
 */
#include "shared/fit/CharacteristicTemperature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shared/core/NoValue.h"

namespace {

using lab::Outcome;
using lab::TemperatureThreshold;

// Ith(T) = I0 exp(T / 50 K) through 20 mA at 20 degrees C.
double Threshold(double celsius) {
    // Gives 20 mA at 20 degrees and 20 * exp(0.4) = 29.8 mA at 40 degrees. The logarithm rises by
    // 0.4 over 20 degrees, so T0 = 20 / 0.4 = 50.
    return 20.0 * std::exp((celsius - 20.0) / 50.0);
}

TEST(CharacteristicTemperature, ExactThresholdsGiveT0ThroughTwoAndThreePairs) {
    const std::vector<TemperatureThreshold> two = {{20.0, Threshold(20.0)},
                                                   {40.0, Threshold(40.0)}};
    const auto t2 = lab::CharacteristicTemperature(two);
    ASSERT_TRUE(t2.Ok());
    EXPECT_NEAR(t2.value, 50.0, 1e-9);
    // A straight line passes exactly through two points, so no scatter is left to estimate an
    // error from, and the error is NO_VALUE rather than 0.
    EXPECT_EQ(t2.error, lab::NO_VALUE) << "two pairs leave no residual";

    // Three pairs leave one degree of freedom, so the error is now a number, near 0. The pairs are
    // out of temperature order on purpose: callers need not sort.
    const std::vector<TemperatureThreshold> three = {
        {35.0, Threshold(35.0)}, {15.0, Threshold(15.0)}, {25.0, Threshold(25.0)}};
    const auto t3 = lab::CharacteristicTemperature(three);
    ASSERT_TRUE(t3.Ok());
    EXPECT_NEAR(t3.value, 50.0, 1e-9);
    EXPECT_NEAR(t3.error, 0.0, 1e-6);
}

TEST(CharacteristicTemperature, ScatteredThresholdsGiveAnError) {
    // With these 1 % shifts a straight line fitted to the logarithms gives a T0 of about 51.3,
    // well inside the tolerance of 5.
    const std::vector<TemperatureThreshold> three = {
        {15.0, Threshold(15.0) * 1.01}, {25.0, Threshold(25.0) * 0.99}, {35.0, Threshold(35.0)}};
    const auto t = lab::CharacteristicTemperature(three);
    ASSERT_TRUE(t.Ok());
    EXPECT_NEAR(t.value, 50.0, 5.0);
    EXPECT_GT(t.error, 0.0);
}

TEST(CharacteristicTemperature, RefusalsNameTheirReason) {
    struct Case {
        const char* name;
        std::vector<TemperatureThreshold> pairs;
        Outcome outcome;
    };
    const double none = lab::NO_VALUE;
    // What counts is the number of different temperatures with a usable threshold, not the number
    // of pairs. A threshold of 0 has no logarithm and drops out. A falling threshold would make T0
    // negative and a steady one would divide by zero, hence their own outcome.
    const Case cases[] = {
        {"no pair", {}, Outcome::TooFewTemperatures},
        {"one pair", {{20.0, 20.0}}, Outcome::TooFewTemperatures},
        {"one temperature twice", {{20.0, 20.0}, {20.0, 22.0}}, Outcome::TooFewTemperatures},
        {"a series without threshold", {{20.0, 20.0}, {40.0, none}}, Outcome::TooFewTemperatures},
        {"a series without temperature", {{none, 20.0}, {40.0, 30.0}}, Outcome::TooFewTemperatures},
        {"a non-positive threshold", {{20.0, 20.0}, {40.0, 0.0}}, Outcome::TooFewTemperatures},
        {"falling threshold", {{20.0, 30.0}, {40.0, 20.0}}, Outcome::ThresholdNotRising},
        {"steady threshold", {{20.0, 30.0}, {40.0, 30.0}}, Outcome::ThresholdNotRising},
    };
    for (const Case& k : cases) {
        const auto t = lab::CharacteristicTemperature(k.pairs);
        EXPECT_EQ(t.outcome, k.outcome) << k.name;
        EXPECT_EQ(t.value, lab::NO_VALUE) << k.name;
    }
    // A third pair without threshold leaves the other two.
    const std::vector<TemperatureThreshold> partial = {
        {20.0, Threshold(20.0)}, {30.0, none}, {40.0, Threshold(40.0)}};
    EXPECT_NEAR(lab::CharacteristicTemperature(partial).value, 50.0, 1e-9);
}

}  // namespace
