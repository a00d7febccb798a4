/*
 * Feeds readings from the simulated instruments into the analysis code and checks that it recovers
 * the parameters the simulation was built with. Expected values are read from the model objects,
 * so changing a model parameter moves the expectation with it. The noise depends only on the
 * sample index, which makes each run identical.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shared/fit/CharacteristicTemperature.h"
#include "shared/fit/DiodeCharacteristics.h"
#include "shared/fit/EmissionMetrics.h"
#include "shared/instruments/sim/LaserDiodeModel.h"

namespace {

// Reproducible reading noise of relative size `fraction`, as a meter's last digits give.
double Noisy(double value, int i, double fraction) {
    // The noise multiplies the reading, so a zero stays zero and the error never exceeds the given
    // fraction of the value.
    return value * (1.0 + fraction * std::sin(12.9898 * i + 78.233));
}

// Series taken as a student would, every 2 mA from 0 to 50 mA, at three temperatures of the
// simulated bench's diode.
TEST(SimulatedSources, DiodeSeriesGiveTheModelsThresholdsSlopeAndT0) {
    const lab::LaserDiodeModel diode;
    std::vector<lab::TemperatureThreshold> pairs;
    for (double celsius : {15.0, 25.0, 35.0}) {
        std::vector<lab::DiodePoint> points;
        for (int i = 0; i <= 25; ++i) {
            const double current = 2.0 * i;
            // Only the power is given noise; the voltage is passed on as the model returns it.
            points.push_back({current, diode.ForwardVolts(current, celsius),
                              Noisy(diode.PowerMw(current, celsius), i, 0.002)});
        }
        const auto c = lab::ComputeDiodeCharacteristics(points);
        const double threshold = diode.ThresholdMa(celsius);
        for (const auto method :
             {lab::ThresholdMethod::TwoLines, lab::ThresholdMethod::Extrapolation}) {
            const lab::Measure& m = c.threshold[static_cast<int>(method)];
            ASSERT_TRUE(m.Ok()) << celsius;
            EXPECT_NEAR(m.value, threshold, 0.02 * threshold) << celsius;
        }
        const lab::Measure& peak =
            c.threshold[static_cast<int>(lab::ThresholdMethod::SecondDerivative)];
        ASSERT_TRUE(peak.Ok()) << celsius;
        // The peak of a second derivative is located on the measured grid, so it is held to one 2
        // mA step and not to 2 percent.
        EXPECT_NEAR(peak.value, threshold, 2.0) << "within one current step, " << celsius;
        ASSERT_TRUE(c.slopeEfficiency.Ok());
        EXPECT_NEAR(c.slopeEfficiency.value, diode.SlopeMwPerMa(celsius),
                    0.02 * diode.SlopeMwPerMa(celsius))
            << celsius;
        // Above threshold the junction voltage is clamped: dV/dI is the series resistance.
        ASSERT_TRUE(c.seriesResistance.Ok());
        EXPECT_NEAR(c.seriesResistance.value, diode.seriesOhms, 0.02 * diode.seriesOhms) << celsius;
        pairs.push_back({celsius, c.threshold[0].value});
    }
    const auto t0 = lab::CharacteristicTemperature(pairs);
    ASSERT_TRUE(t0.Ok());
    // T0 rests on how the threshold changes over just 20 degrees, which magnifies small threshold
    // errors; the margin is 10 percent.
    EXPECT_NEAR(t0.value, diode.thresholdT0K, 0.1 * diode.thresholdT0K);
}

// A scan of the simulated pattern bench's source from -45 to +45 degrees in 0.5 degree steps.
TEST(SimulatedSources, ScanOfACosLawGivesItsWidthAndExponent) {
    for (double exponent : {5.0, 20.0, 60.0}) {
        lab::EmissionSource source;
        source.exponent = exponent;
        std::vector<lab::EmissionSample> samples;
        for (int i = 0; i <= 180; ++i) {
            const double angle = -45.0 + 0.5 * i;
            samples.push_back(
                {angle, Noisy(source.peakVolts * source.Relative(angle), i, source.noiseFraction)});
        }
        const auto m = lab::ComputeEmissionMetrics(samples);
        // Solves cos^m(a) = 0.5 for the half angle and doubles it: about 59 degrees for m = 5 and
        // 17.4 for m = 60. Both fit inside the scan, so the half-peak crossings exist.
        const double fwhm = 2.0 * std::acos(std::pow(0.5, 1.0 / exponent)) * 180.0 / M_PI;
        ASSERT_EQ(m.half.outcome, lab::Outcome::Computed) << exponent;
        EXPECT_NEAR(m.half.width, fwhm, 0.5) << exponent;
        ASSERT_TRUE(m.fittedM.Ok()) << exponent;
        // The exponent is obtained twice, by a fit to the curve and from the half-peak angle, and
        // both must agree with the source.
        EXPECT_NEAR(m.fittedM.value, exponent, 0.03 * exponent);
        ASSERT_TRUE(m.halfPowerM.Ok()) << exponent;
        EXPECT_NEAR(m.halfPowerM.value, exponent, 0.03 * exponent);
    }
}

}  // namespace
