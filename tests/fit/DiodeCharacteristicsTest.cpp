#include "shared/fit/DiodeCharacteristics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shared/core/NoValue.h"

namespace {

using lab::DiodePoint;
using lab::Measure;
using lab::Outcome;
using lab::ThresholdMethod;

constexpr double EXACT = 1e-9;

// Spontaneous emission 0.002 mW/mA up to the kink, then lasing at `slope` mW/mA; the voltage
// rises 0.02 V/mA below the kink and 0.0025 V/mA (2.5 ohms) above, continuous at the kink.
DiodePoint Diode(double current, double kink, double slope = 0.5) {
    const double knee = 0.002 * kink;
    const double power = current <= kink ? 0.002 * current : knee + slope * (current - kink);
    const double kneeVoltage = 0.8 + 0.02 * kink;
    const double voltage =
        current <= kink ? 0.8 + 0.02 * current : kneeVoltage + 0.0025 * (current - kink);
    return {current, voltage, power};
}

std::vector<DiodePoint> Series(double first, double step, int count, double kink) {
    std::vector<DiodePoint> points;
    for (int i = 0; i < count; ++i) points.push_back(Diode(first + step * i, kink));
    return points;
}

const Measure& ThresholdBy(const lab::DiodeCharacteristics& c, ThresholdMethod m) {
    return c.threshold[static_cast<int>(m)];
}

TEST(DiodeCharacteristics, KinkOnASampleGivesExactThresholdsByEveryMethod) {
    // Kink at 20 mA, samples every 2 mA from 0 to 40.
    const auto c = lab::ComputeDiodeCharacteristics(Series(0.0, 2.0, 21, 20.0));
    ASSERT_TRUE(ThresholdBy(c, ThresholdMethod::TwoLines).Ok());
    EXPECT_NEAR(ThresholdBy(c, ThresholdMethod::TwoLines).value, 20.0, EXACT);
    // The smoothed second derivative is symmetric about the kink sample.
    ASSERT_TRUE(ThresholdBy(c, ThresholdMethod::SecondDerivative).Ok());
    EXPECT_NEAR(ThresholdBy(c, ThresholdMethod::SecondDerivative).value, 20.0, EXACT);
    // The lasing line 0.04 + 0.5 (I - 20) meets P = 0 at 19.92 mA.
    ASSERT_TRUE(ThresholdBy(c, ThresholdMethod::Extrapolation).Ok());
    EXPECT_NEAR(ThresholdBy(c, ThresholdMethod::Extrapolation).value, 19.92, EXACT);

    ASSERT_TRUE(c.slopeEfficiency.Ok());
    EXPECT_NEAR(c.slopeEfficiency.value, 0.5, EXACT);
    EXPECT_NEAR(c.slopeEfficiency.error, 0.0, EXACT);
    ASSERT_TRUE(c.seriesResistance.Ok());
    EXPECT_NEAR(c.seriesResistance.value, 2.5, 1e-7);
    ASSERT_TRUE(c.turnOnVoltage.Ok());
    EXPECT_NEAR(c.turnOnVoltage.value, 1.15, EXACT);
    EXPECT_NEAR(c.below.slope, 0.002, EXACT);
    EXPECT_NEAR(c.lasing.slope, 0.5, EXACT);
}

TEST(DiodeCharacteristics, KinkBetweenSamplesIsFoundByTheLinesAndBracketedByTheDerivative) {
    struct Case {
        double kink;
        double slope;
    };
    for (const Case k : {Case{21.0, 0.5}, Case{13.0, 0.8}, Case{27.0, 0.3}}) {
        std::vector<DiodePoint> points;
        for (int i = 0; i <= 20; ++i) points.push_back(Diode(2.0 * i, k.kink, k.slope));
        const auto c = lab::ComputeDiodeCharacteristics(points);
        EXPECT_NEAR(ThresholdBy(c, ThresholdMethod::TwoLines).value, k.kink, EXACT) << k.kink;
        EXPECT_NEAR(ThresholdBy(c, ThresholdMethod::Extrapolation).value,
                    k.kink - 0.002 * k.kink / k.slope, EXACT)
            << k.kink;
        EXPECT_NEAR(ThresholdBy(c, ThresholdMethod::SecondDerivative).value, k.kink, 1.0) << k.kink;
        EXPECT_NEAR(c.slopeEfficiency.value, k.slope, EXACT) << k.kink;
    }
}

TEST(DiodeCharacteristics, NoisyLasingLineGivesTheSlopeErrorOfItsResiduals) {
    // Offsets +e, -e, +e, -e on the four highest currents (34 .. 40 mA) of a series with its
    // kink at 10 mA. Dropping the kink sample can only lower the upper line's residual, so the
    // lasing part is 12 .. 40 mA (15 points, mean 26, Sxx = 1120).
    std::vector<DiodePoint> points = Series(0.0, 2.0, 21, 10.0);
    const double e = 0.01;
    const double offsets[] = {e, -e, e, -e};
    double sxy = 0.0;
    for (int i = 0; i < 4; ++i) {
        points[17 + i].power += offsets[i];
        sxy += (34.0 + 2.0 * i - 26.0) * offsets[i];
    }
    const double sxx = 1120.0;
    const double rss = 4.0 * e * e - sxy * sxy / sxx;
    const auto c = lab::ComputeDiodeCharacteristics(points);
    ASSERT_TRUE(c.slopeEfficiency.Ok());
    EXPECT_EQ(c.lasingStart, 6);
    EXPECT_NEAR(c.slopeEfficiency.value, 0.5 + sxy / sxx, EXACT);
    EXPECT_NEAR(c.slopeEfficiency.error, std::sqrt(rss / 13.0 / sxx), EXACT);
}

TEST(DiodeCharacteristics, SeriesPointsSkipEmptyCellsAndOrderByCurrent) {
    // Rows of twelve cells, series 2 in columns 3..5, given out of order with gaps.
    std::vector<float> cells(30 * 12, lab::NO_VALUE);
    const std::vector<DiodePoint> series = Series(0.0, 2.0, 21, 20.0);
    for (int i = 0; i < 21; ++i) {
        const int row = (i * 7) % 29;  // scattered, distinct rows
        cells[row * 12 + 3] = static_cast<float>(series[i].current);
        cells[row * 12 + 4] = static_cast<float>(series[i].voltage);
        cells[row * 12 + 5] = static_cast<float>(series[i].power);
    }
    cells[29 * 12 + 3] = 50.0f;                // a current without power is no point
    cells[(7 % 29) * 12 + 4] = lab::NO_VALUE;  // a point may lack its voltage
    const auto points = lab::SeriesPoints(cells, 12, 30, 3);
    ASSERT_EQ(points.size(), 21u);
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_LT(points[i - 1].current, points[i].current);
    EXPECT_EQ(points[1].voltage, lab::NO_VALUE);
    EXPECT_EQ(lab::SeriesPoints(cells, 12, 10, 3).size(), 6u) << "only the rows asked for";

    const auto c = lab::ComputeDiodeCharacteristics(points);
    EXPECT_NEAR(ThresholdBy(c, ThresholdMethod::TwoLines).value, 20.0, 1e-4);
    EXPECT_NEAR(c.seriesResistance.value, 2.5, 1e-2);
}

TEST(DiodeCharacteristics, RefusalsNameTheirReasonAndGiveNoNumber) {
    struct Case {
        const char* name;
        std::vector<DiodePoint> points;
        Outcome threshold;   // of the two-line method
        Outcome efficiency;  // of the slope efficiency
    };
    std::vector<DiodePoint> straight, bending, early, noVoltage;
    for (int i = 0; i < 15; ++i) {
        const double current = 3.0 * i;
        straight.push_back({current, 1.0, 0.3 * current});
        bending.push_back({current, 1.0, 10.0 * (1.0 - std::exp(-current / 20.0))});
    }
    // A nearly flat start already above the line that the lasing part extrapolates to.
    for (double current : {10.0, 12.0, 14.0}) early.push_back({current, 1.0, 5.0 + 0.01 * current});
    for (double current : {16.0, 18.0, 20.0, 22.0}) early.push_back({current, 1.0, current - 4.0});
    noVoltage = Series(0.0, 2.0, 21, 20.0);
    for (DiodePoint& p : noVoltage)
        if (p.current > 18.0) p.voltage = lab::NO_VALUE;

    const Case cases[] = {
        {"five points", Series(0.0, 2.0, 5, 4.0), Outcome::TooFewPoints, Outcome::TooFewPoints},
        {"one current repeated", std::vector<DiodePoint>(8, {10.0, 1.0, 2.0}),
         Outcome::TooFewPoints, Outcome::TooFewPoints},
        {"straight line", straight, Outcome::NoLasingPart, Outcome::NoLasingPart},
        {"saturating curve", bending, Outcome::NoLasingPart, Outcome::NoLasingPart},
        {"threshold before the first current", early, Outcome::NoThreshold, Outcome::Computed},
    };
    for (const Case& k : cases) {
        const auto c = lab::ComputeDiodeCharacteristics(k.points);
        const Measure& t = ThresholdBy(c, ThresholdMethod::TwoLines);
        EXPECT_EQ(t.outcome, k.threshold) << k.name;
        EXPECT_EQ(c.slopeEfficiency.outcome, k.efficiency) << k.name;
        if (!t.Ok()) {
            EXPECT_EQ(t.value, lab::NO_VALUE) << k.name;
        }
        if (k.efficiency != Outcome::Computed) {
            for (const Measure& m : c.threshold) EXPECT_EQ(m.outcome, k.threshold) << k.name;
            EXPECT_EQ(c.seriesResistance.outcome, k.efficiency) << k.name;
            EXPECT_EQ(c.slopeEfficiency.value, lab::NO_VALUE) << k.name;
        }
    }
    const auto early2 = lab::ComputeDiodeCharacteristics(early);
    EXPECT_EQ(ThresholdBy(early2, ThresholdMethod::Extrapolation).outcome, Outcome::NoThreshold);

    // Without any voltage above threshold the power characteristics stand alone.
    const auto c = lab::ComputeDiodeCharacteristics(noVoltage);
    EXPECT_TRUE(ThresholdBy(c, ThresholdMethod::TwoLines).Ok());
    EXPECT_EQ(c.seriesResistance.outcome, Outcome::NoVoltage);
    EXPECT_EQ(c.turnOnVoltage.outcome, Outcome::NoVoltage);
    EXPECT_EQ(c.seriesResistance.value, lab::NO_VALUE);
}

}  // namespace
