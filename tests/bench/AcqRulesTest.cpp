/*
 * Pins the acquisition rules and the exact French texts shown with them: power range and unit,
 * sample count, channel order, interval and card status. Plain functions are called with literal
 * inputs and compared with literal results. The test of the power rules instead ties callbacks to
 * local variables and calls them by hand, with no meter involved. Texts are compared whole, so
 * spacing and number of digits are part of what is fixed.
 */
#include "bench/document/AcqRules.h"

#include <gtest/gtest.h>

#include "bench/dialogs/AcqTexts.h"
#include "shared/core/NoValue.h"

namespace {

using lab::NO_VALUE;

// Watts go in, milliwatts come out: 0.0123 gives 12.3. A power out of range becomes NO_VALUE
// instead of being clamped to 0 or 30, and NO_VALUE comes back as itself, not scaled.
TEST(AcqRules, BenchPowerAcceptsZeroToThirtyMilliwattsInclusive) {
    struct Case {
        float watts;
        float expected;
    };
    const Case cases[] = {{0.03f, 30.0f},         {0.03001f, NO_VALUE}, {0.0f, 0.0f},
                          {-0.000001f, NO_VALUE}, {0.0123f, 12.3f},     {NO_VALUE, NO_VALUE},
                          {1.5f, NO_VALUE}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(vex::BenchPowerFromLook(c.watts), c.expected);
}

// The setting is held to 0..4 before it counts: 2 gives 2^5 = 32, -3 gives 8 like 0, and 9 or
// 40000 give 128 like 4.
TEST(AcqRules, SamplesAreTwoToTheAveragingPlusThree) {
    const int cases[][2] = {{0, 8}, {2, 32}, {4, 128}, {-3, 8}, {9, 128}, {40000, 128}};
    for (const auto& c : cases) EXPECT_EQ(vex::SamplesForAveraging(c[0]), c[1]) << c[0];
}

// Orders 0 and 1 swap the two channels, so current and voltage never share one.
TEST(AcqRules, ChannelOrderChoosesWhichChannelCarriesTheCurrent) {
    EXPECT_EQ(vex::CurrentChannel(0), 0);
    EXPECT_EQ(vex::VoltageChannel(0), 1);
    EXPECT_EQ(vex::CurrentChannel(1), 1);
    EXPECT_EQ(vex::VoltageChannel(1), 0);
}

TEST(AcqRules, IntervalIsKeptWithinOneToTenSeconds) {
    const int cases[][2] = {{0, 1}, {-5, 1}, {1, 1}, {5, 5}, {10, 10}, {15, 10}};
    for (const auto& c : cases) EXPECT_EQ(vex::ClampInterval(c[0]), c[1]) << c[0];
}

// The series index counts from 0 and is shown plus one (2 gives "Série 3"), while the row is shown
// as passed. 12.345f is stored slightly above 12.345, hence 12.35. The exponent has three digits,
// where printf's %e may give two.
TEST(AcqTexts, SeriesPointShowsSeriesRowCapacityAndValues) {
    EXPECT_EQ(vex::texts::SeriesPoint(0, 0, 50, 12.345f, 1.5f, 2.38e-3f),
              "Série 1: 0/50\nILaser(mA):12.35\nVLaser(V) :1.50\nP(mW) : 2.380e-003");
    EXPECT_EQ(vex::texts::SeriesCleared(2), "Série 3 initialisée !");
    EXPECT_EQ(vex::texts::SeriesCountText(7), "Nb. de mesures dans la série: 7");
    EXPECT_EQ(vex::texts::SeriesSorting(1), "Classement série 2");
}

// Row 2 is shown as point 3, and its time is (2 + 1) * 5 = 15 s.
TEST(AcqTexts, TimedPointShowsElapsedTimeOfTheNextInterval) {
    EXPECT_EQ(vex::texts::TimedPoint(2, 50, 5, 40.0f, 12.5f),
              "3/50\nt(s): 15\nILaser(mA): 40.00\nP(mW):  1.250e+001");
}

// The current scale is 100 mA per volt: 0.25 V reads 25.00.
TEST(AcqTexts, ParameterTexts) {
    EXPECT_EQ(vex::texts::ParamsReading(vex::CurrentMaFromVolts(0.25f), 1.234f),
              "Ilaser(mA):  25.00\nVlaser(V):   1.23");
    EXPECT_EQ(vex::texts::ParamsConversionError(128), "(128)\nErreur de conversion A/N !");
}

// The rules take looks in watts and hand on milliwatts. They write to the caller's power variable
// itself, so it must outlive them.
TEST(AcqRules, PowerRulesStoreEveryLookAndAcceptOnlyAPowerInRange) {
    float power = 7.0f;
    float acceptedMw = 0.0f;
    int missing = 0;
    const lab::MeterQueryCycle::Rules rules = vex::BenchPowerRules(
        power, [&](float mw) { acceptedMw = mw; }, [&] { ++missing; });
    ASSERT_TRUE(rules.onLook);
    ASSERT_TRUE(rules.accept);
    EXPECT_TRUE(rules.freshReadingsOnly);
    rules.onAccepted(0.025f);
    EXPECT_FLOAT_EQ(acceptedMw, 25.0f);
    rules.onMissing();
    EXPECT_EQ(missing, 1);
    rules.onLook(0.0123f);
    EXPECT_FLOAT_EQ(power, 12.3f);
    // A look out of range overwrites the earlier 12.3 with NO_VALUE, so no stale power remains.
    rules.onLook(0.05f);
    EXPECT_FLOAT_EQ(power, lab::NO_VALUE);
    EXPECT_TRUE(rules.accept(0.03f));
    EXPECT_FALSE(rules.accept(0.031f));
    EXPECT_FALSE(rules.accept(lab::NO_VALUE));
}

// A false first argument gives the driver error whatever the second says; the card is considered
// only after that.
TEST(AcqRules, CardStatusNamesTheFailureBeforeTheWelcome) {
    const char* welcome = vex::texts::SERIES_WELCOME;
    EXPECT_STREQ(vex::CardOpenStatus(false, true, welcome), vex::texts::DRIVER_X_ERROR);
    EXPECT_STREQ(vex::CardOpenStatus(false, false, welcome), vex::texts::DRIVER_X_ERROR);
    EXPECT_STREQ(vex::CardOpenStatus(true, false, welcome), vex::texts::CARD_NOT_FOUND);
    EXPECT_STREQ(vex::CardOpenStatus(true, true, welcome), welcome);
}

}  // namespace
