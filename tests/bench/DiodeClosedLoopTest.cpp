/*
 * Closes the loop between the simulated laser bench and the diode analysis. Current and voltage
 * pass through the simulated card and power through the simulated meter into the document's table,
 * from which threshold, slope, series resistance and T0 are computed. The results are then
 * compared with the parameters of the diode model that produced the readings.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bench/batch/CharacteristicsVerb.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/Clock.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/instruments/CardTransport.h"
#include "shared/instruments/sim/SimWorld.h"

namespace {

// Three series taken on the simulated bench at three cooler temperatures: the current and the
// diode voltage read through the simulated A/D card (1 V per 100 mA on channel 1, the diode on
// channel 0), the power from the simulated meter. The characteristics found match the simulated
// diode's own parameters.
TEST(DiodeClosedLoop, ThresholdSlopeAndT0OfTheSimulatedDiode) {
    // The clock is installed before the simulated world is built, and reverse destruction removes
    // it only after the card, transport and world are gone.
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};
    lab::SimWorld world{lab::SimEnvironment::Bench::Laser};
    lab::CardTransport transport{{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}};
    lab::CEurosmart card(transport);
    ASSERT_TRUE(card.m_present);
    lab::SimEnvironment& env = world.Environment();

    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    ASSERT_NE(doc, nullptr);
    const double temperatures[3] = {15.0, 25.0, 35.0};
    for (int s = 0; s < 3; ++s) {
        // The bench temperature shapes the readings, while the analysis uses the value stored in
        // the document, so both must be set alike for T0 to come out right.
        env.SetDiodeTemperatureC(temperatures[s]);
        doc->m_analysis.celsius[s] = temperatures[s];
        for (int r = 0; r < 31; ++r) {
            env.SetLaserCurrentMa(2.0 * r);
            // Each series takes three columns: current, voltage, power. Series 1 fills columns 3,
            // 4 and 5. At 60 mA, the last row, channel 1 reads about 0.6 V, and the factor 100
            // turns that back into mA.
            doc->Cell(r, 3 * s) = 100.0f * card.ReadVolts(1, 0, 8);
            doc->Cell(r, 3 * s + 1) = card.ReadVolts(0, 0, 8);
            doc->Cell(r, 3 * s + 2) = static_cast<float>(1000.0 * env.MeterWatts(0.0, 0));
        }
    }

    const lab::LaserDiodeModel diode = env.Diode();
    const auto series = vex::DiodeSeriesResults(*doc);
    ASSERT_EQ(series.size(), 3u);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(temperatures[s]);
        const lab::DiodeCharacteristics& v = series[s].values;
        const double ith = diode.ThresholdMa(temperatures[s]);
        for (lab::ThresholdMethod method :
             {lab::ThresholdMethod::TwoLines, lab::ThresholdMethod::Extrapolation}) {
            const lab::Measure& found = v.threshold[static_cast<int>(method)];
            ASSERT_TRUE(found.Ok());
            EXPECT_NEAR(found.value, ith, 0.02 * ith);
        }
        ASSERT_TRUE(v.slopeEfficiency.Ok());
        const double slope = diode.SlopeMwPerMa(temperatures[s]);
        EXPECT_NEAR(v.slopeEfficiency.value, slope, 0.02 * slope);
        ASSERT_TRUE(v.seriesResistance.Ok());
        EXPECT_NEAR(v.seriesResistance.value, diode.seriesOhms, 0.02 * diode.seriesOhms);
    }
    const lab::Measure t0 = vex::SeriesT0(series, lab::ThresholdMethod::TwoLines);
    ASSERT_TRUE(t0.Ok()) << lab::OutcomeText(t0.outcome);
    // T0 rests on the logarithm of threshold ratios, which magnifies small threshold errors, hence
    // 10 % here against 2 % above. If T0 were 60 K, thresholds 20 K apart would differ by a factor
    // of about 1.40, and a 2 % error in that ratio would move T0 by about 6 %.
    EXPECT_NEAR(t0.value, diode.thresholdT0K, 0.1 * diode.thresholdT0K);
}

}  // namespace
