#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "shared/core/Clock.h"
#include "shared/fit/EmissionMetrics.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/instruments/CardTransport.h"
#include "shared/instruments/sim/SimWorld.h"

namespace {

// A scan of the simulated source from -60 to 60 degrees by 1 degree, the detector read through
// the simulated A/D card at each stage angle: the width at half intensity and the exponent m
// found are the source's own.
TEST(EmissionClosedLoop, WidthAndExponentOfTheSimulatedSource) {
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};
    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
    lab::EmissionSource source;
    source.noiseFraction = 0.0;
    world.Environment().SetSource(source);
    lab::CardTransport transport{{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}};
    lab::CEurosmart card(transport);
    ASSERT_TRUE(card.m_present);

    std::vector<lab::EmissionSample> samples;
    for (int a = -60; a <= 60; ++a) {
        world.Stage().PlaceStage(1, a);
        samples.push_back({static_cast<double>(a), card.ReadVolts(0, 0, 4)});
    }
    const lab::EmissionMetrics m = lab::ComputeEmissionMetrics(samples);
    ASSERT_EQ(m.outcome, lab::Outcome::Computed);
    const double fwhm =
        2.0 * std::acos(std::pow(0.5, 1.0 / source.exponent)) * 180.0 / std::numbers::pi;
    ASSERT_EQ(m.half.outcome, lab::Outcome::Computed);
    EXPECT_NEAR(m.half.width, fwhm, 0.5);
    EXPECT_NEAR(m.peakAngle, 0.0, 0.5);
    ASSERT_TRUE(m.fittedM.Ok()) << lab::OutcomeText(m.fittedM.outcome);
    EXPECT_NEAR(m.fittedM.value, source.exponent, 0.03 * source.exponent);
    ASSERT_TRUE(m.halfPowerM.Ok());
    EXPECT_NEAR(m.halfPowerM.value, source.exponent, 0.03 * source.exponent);
}

}  // namespace
