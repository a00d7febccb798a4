/*
 * Checks the simulated instruments through the same card, transport and meter-link classes that a
 * program uses, then the setup code that chooses between simulated and real ones. The bench
 * fixtures build a world with a manual clock and a noiseless source; tests change its environment,
 * stage or faults and read the effect back through the card or the meter link. Time in the
 * simulation moves when a test passes a time or advances the clock, whereas bytes on the meter's
 * line need real waiting. The setup tests go from arguments and settings to the bus, ports and
 * paths that an instrument set reports.
 */
#include <gtest/gtest.h>

#include <poll.h>

#include <cmath>

#include "shared/core/Clock.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/instruments/CardTransport.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/SerialPort.h"
#include "shared/instruments/sim/SimWorld.h"

namespace {

using Bench = lab::SimEnvironment::Bench;

class SimulatedBench : public ::testing::Test {
protected:
    // Noise is set to zero so that readings can be compared with computed values to within one
    // converter step.
    explicit SimulatedBench(Bench bench = Bench::Laser) : world(bench) {
        lab::EmissionSource quiet;
        quiet.noiseFraction = 0.0;
        world.Environment().SetSource(quiet);
    }
    lab::ManualClock clock;
    // Member order matters here: members are built from top to bottom and destroyed in reverse.
    // The scoped clock needs a living clock, and the transport below takes the address of the
    // world's bus.
    lab::ScopedClock scopedClock{clock};
    lab::SimWorld world;
    lab::CardTransport transport{{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}};
    const float lsb = float(lab::CEurosmart::VOLTS_PER_STEP);
};

TEST_F(SimulatedBench, CardReadsTheLaserSupplyAndDiode) {
    lab::SimEnvironment& env = world.Environment();
    env.SetLaserCurrentMa(100.0);
    lab::CEurosmart card(transport);
    ASSERT_TRUE(card.m_present);
    EXPECT_NEAR(card.ReadVolts(1, 0, 8), 1.0f, lsb);  // current sense on channel 1
    const double vf = env.Diode().ForwardVolts(100.0, 25.0);
    EXPECT_GT(vf, 1.0);
    EXPECT_LT(vf, 2.0);
    EXPECT_NEAR(card.ReadVolts(0, 0, 8), vf, lsb);
    EXPECT_NEAR(card.ReadVolts(0, 1, 8), vf, lsb);
    EXPECT_NEAR(card.ReadVolts(5, 0, 8), 0.0f, lsb);
    // A request above the supply's limit is not refused but held at 150 mA.
    env.SetLaserCurrentMa(400.0);
    EXPECT_EQ(env.LaserCurrentMa(), 150.0);
}

TEST_F(SimulatedBench, DiodeModelFollowsTemperature) {
    const lab::LaserDiodeModel diode;
    EXPECT_GT(diode.ThresholdMa(40.0), diode.ThresholdMa(25.0));
    EXPECT_LT(diode.PowerMw(100.0, 40.0), diode.PowerMw(100.0, 25.0));
    EXPECT_LT(diode.PowerMw(10.0, 25.0), 0.01);  // below threshold
    // From just above 18 mA to 118 mA is a span of 100 mA; 12 mW over it means a slope of 0.12 mW
    // per mA.
    EXPECT_NEAR(diode.PowerMw(118.0, 25.0) - diode.PowerMw(18.0 + 1e-9, 25.0), 12.0, 0.02);
    EXPECT_LT(diode.PowerMw(150.0, 25.0), 30.0);
    EXPECT_EQ(diode.ForwardVolts(0.0, 25.0), 0.0);
}

TEST_F(SimulatedBench, CoolerOffWarmsTheDiode) {
    lab::SimEnvironment& env = world.Environment();
    env.SetLaserCurrentMa(150.0);
    env.SetDiodeTemperatureC(20.0);
    const double coldWatts = env.MeterWatts(0.0, 0);
    env.SetCoolerOn(false, 0);
    EXPECT_DOUBLE_EQ(env.ActualTemperatureC(0), 20.0);
    // With the cooler off, the diode climbs from 20 towards 40 degrees with a time constant of 120
    // s. After 120000 ms it has covered 1 - 1/e of the way, about 32.6 degrees; after 10000000 ms,
    // over 80 time constants, the remainder is far below the tolerance.
    EXPECT_NEAR(env.ActualTemperatureC(120000), 20.0 + 20.0 * (1 - std::exp(-1.0)), 1e-9);
    EXPECT_NEAR(env.ActualTemperatureC(10000000), 40.0, 1e-6);
    // At 600000 ms, five time constants on, the diode is near 39.9 degrees, and a warmer diode
    // gives less light for the same current.
    EXPECT_LT(env.MeterWatts(0.0, 600000), coldWatts);
    env.SetCoolerOn(true, 600000);
    // Switching the cooler back on has no ramp: the set temperature holds from that very instant.
    EXPECT_DOUBLE_EQ(env.ActualTemperatureC(600000), 20.0);
}

class SimulatedPatternBench : public SimulatedBench {
protected:
    SimulatedPatternBench() : SimulatedBench(Bench::Pattern) {}
};

TEST_F(SimulatedPatternBench, PhotodiodeFollowsTheStageAngle) {
    lab::CEurosmart card(transport);
    ASSERT_TRUE(card.m_present);
    EXPECT_NEAR(card.ReadVolts(0, 0, 4), 5.0f, lsb);
    world.Stage().PlaceStage(1, 30.0);
    // The signal follows the cosine of the stage angle to the 20th power: cos 30° is 0.866, its
    // 20th power about 0.056, so 5 V drops to about 0.28 V.
    EXPECT_NEAR(card.ReadVolts(0, 0, 4), 5.0 * std::pow(std::cos(M_PI / 6), 20.0), lsb);
    world.Stage().PlaceStage(1, -120.0);
    EXPECT_NEAR(card.ReadVolts(0, 1, 4), 0.0f, lsb);
    EXPECT_NEAR(world.Environment().MeterWatts(0.0, 0), 0.02, 1e-12);
}

TEST_F(SimulatedPatternBench, CardFaults) {
    lab::CEurosmart card(transport);
    // The fault is set after the card object was built, so detection has already succeeded and the
    // failure shows up as NO_VALUE from the read.
    world.Eurosmart().stuckBusy = true;
    EXPECT_EQ(card.ReadVolts(0, 0, 4), lab::NO_VALUE);
    world.Eurosmart().stuckBusy = false;
    world.Eurosmart().present = false;
    // Presence is checked on a newly built object, with the busy fault already cleared so that the
    // missing card is the only cause.
    lab::CEurosmart absent(transport);
    EXPECT_FALSE(absent.m_present);
}

TEST_F(SimulatedPatternBench, ConvertingFaultComesAndGoesWithItsSwitch) {
    lab::CEurosmart card(transport);
    ASSERT_TRUE(card.m_present);
    world.SetFault(lab::SimFault::CardNotConverting, true);
    EXPECT_TRUE(world.HasFault(lab::SimFault::CardNotConverting));
    EXPECT_EQ(card.ReadVolts(0, 0, 4), lab::NO_VALUE);
    world.SetFault(lab::SimFault::CardNotConverting, false);
    EXPECT_NEAR(card.ReadVolts(0, 0, 4), 5.0f, lsb);
}

// The meter's faults, seen from the program's end of the line: an unplugged cable leaves every
// query unanswered; a late meter answers LATE_METER_MS after the query.
TEST_F(SimulatedPatternBench, MeterFaultsComeAndGoWithTheirSwitches) {
    ASSERT_TRUE(world.StartMeter(false));
    lab::InstrumentSet instruments;
    instruments.SetComPortPath(0, world.Meter().DevicePath());
    lab::CLabmasterLink link(instruments.Meter(0, 0));
    ASSERT_TRUE(link.Reachable());
    const struct Case {
        lab::SimFault fault;
        int64_t answeredAfterMs;  // -1: never
    } cases[] = {{lab::SimFault::MeterUnplugged, -1},
                 {lab::SimFault::MeterLate, lab::SimWorld::LATE_METER_MS}};
    for (const Case& c : cases) {
        world.SetFault(c.fault, true);
        EXPECT_TRUE(world.HasFault(c.fault));
        // Both counts are taken before the query, since the link and the meter serve both cases in
        // turn and their totals keep growing.
        const uint64_t before = link.Window().Monitor().Received();
        const int queries = world.Meter().Queries();
        link.Query();
        const int64_t sent = clock.NowMs();
        // The query crosses a real line, so its arrival takes real time while the manual clock
        // stands still. The loop stops once the meter has counted it, or after 100 tries.
        for (int tries = 0; world.Meter().Queries() == queries && tries < 100; ++tries) {
            world.Meter().WaitForInput(20);
            world.Meter().Service(clock.NowMs());
        }
        // The query is counted in both cases, so even the unplugged fault silences the answer, not
        // the count.
        ASSERT_EQ(world.Meter().Queries(), queries + 1);
        // Steps to one millisecond before the late answer is due, measured from the sending time:
        // nothing may go out yet. The next single millisecond reaches the deadline, and Service
        // then returns 1 for the late meter and 0 for the unplugged one.
        clock.Advance(sent + lab::SimWorld::LATE_METER_MS - 1 - clock.NowMs());
        EXPECT_EQ(world.Meter().Service(clock.NowMs()), 0);
        clock.Advance(1);
        EXPECT_EQ(world.Meter().Service(clock.NowMs()), c.answeredAfterMs < 0 ? 0 : 1);
        world.SetFault(c.fault, false);
        EXPECT_FALSE(world.HasFault(c.fault));
        link.Query();
        for (int tries = 0; world.Meter().Service(clock.NowMs()) == 0 && tries < 100; ++tries)
            world.Meter().WaitForInput(20);
        lab::SerialMonitor& monitor = link.Window().Monitor();
        // An answer is 12 bytes. The unplugged meter answers only the second query, so 12 bytes
        // are awaited; the late one answers both, so 24. The timer handler is called by hand, as
        // no event loop runs here to fire it.
        for (int tries = 0;
             monitor.Received() - before < 12 * (c.answeredAfterMs < 0 ? 1 : 2) && tries < 100;
             ++tries) {
            pollfd fd{monitor.Port().Descriptor(), POLLIN, 0};
            ::poll(&fd, 1, 20);
            monitor.OnTimer(lab::SerialMonitor::TIMER_ID);
        }
        EXPECT_FLOAT_EQ(link.ParseSinceQuery(), 0.02f) << "answered at once once switched off";
    }
}

TEST(InstrumentSetup, ArgumentsChooseTheBus) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::optional<lab::BusKind> bus;
        bool simulate;
    };
    // A file name among the words is no error. An unknown bus and a missing value are both
    // refused, and then the choice's bus stays unset.
    const Case cases[] = {
        {{"goniax", "--simulate", "a.dia"}, true, std::nullopt, true},
        {{"vex", "--bus", "direct"}, true, lab::BusKind::Direct, false},
        {{"vex", "--bus=sim"}, true, lab::BusKind::Sim, false},
        {{"vex", "--bus", "isa"}, false, std::nullopt, false},
        {{"vex", "--bus"}, false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        lab::InstrumentChoice choice;
        std::string error;
        EXPECT_EQ(lab::ParseInstrumentArguments(c.args, choice, &error), c.ok) << c.args.back();
        EXPECT_EQ(choice.bus, c.bus) << c.args.back();
        EXPECT_EQ(choice.simulate, c.simulate);
        EXPECT_EQ(error.empty(), c.ok);
    }
}

TEST(InstrumentSetup, SimulateInstallsTheCardsAndTheMeter) {
    lab::InstrumentSettings settings;
    // The settings ask for the device on purpose: the simulate switch must win over them.
    settings.bus = "device";
    lab::InstrumentChoice choice;
    choice.simulate = true;
    lab::InstrumentSet set;
    EXPECT_EQ(set.Simulated(), nullptr);
    const auto result = set.Start(choice, settings, Bench::Laser);
    EXPECT_EQ(result.kind, lab::BusKind::Sim);
    EXPECT_TRUE(result.meterSimulated);
    ASSERT_NE(set.Simulated(), nullptr);
    EXPECT_EQ(result.ports.cardBus, &set.Simulated()->Bus());
    EXPECT_EQ(set.Cards().ports.cardBus, &set.Simulated()->Bus());
    EXPECT_EQ(set.ComPortPath(0), set.Simulated()->Meter().DevicePath());
    EXPECT_EQ(set.ComPortPath(1), set.Simulated()->Meter().DevicePath());
    EXPECT_EQ(set.Meter(0, 1).path, set.Simulated()->Meter().DevicePath());
    // Handing over empty ports removes the bench as well, so no simulated bus stays in use.
    set.UseCards({});
    EXPECT_EQ(set.Simulated(), nullptr);
    EXPECT_EQ(set.Cards().ports.cardBus, nullptr);
}

TEST(InstrumentSetup, EachSetOwnsItsOwnSimulatedBench) {
    lab::InstrumentChoice choice;
    choice.simulate = true;
    lab::InstrumentSettings settings;
    lab::InstrumentSet first;
    lab::InstrumentSet second;
    first.Start(choice, settings, Bench::Laser);
    second.Start(choice, settings, Bench::Pattern);
    ASSERT_NE(first.Simulated(), nullptr);
    ASSERT_NE(second.Simulated(), nullptr);
    EXPECT_NE(first.Simulated(), second.Simulated());
    EXPECT_NE(first.ComPortPath(0), second.ComPortPath(0)) << "each bench has its own meter";
    // A change in one environment must not show in the other, which would happen if the benches
    // shared state.
    first.Simulated()->Environment().SetLaserCurrentMa(80.0);
    EXPECT_DOUBLE_EQ(second.Simulated()->Environment().LaserCurrentMa(), 0.0);
}

TEST(InstrumentSetup, SettingsThenDeviceByDefault) {
    lab::InstrumentSettings settings;
    settings.bus = "sim";
    settings.com1Path = "/tmp/labtest-usb-adapter";
    lab::InstrumentSet set;
    // Choosing the simulated bus in the settings replaces the cards alone. Unlike the simulate
    // switch, it leaves the meter real, so the configured path for the first COM port is kept and
    // the second takes its default.
    EXPECT_EQ(set.Start({}, settings, Bench::Laser).kind, lab::BusKind::Sim);
    EXPECT_FALSE(set.Start({}, settings, Bench::Laser).meterSimulated);
    EXPECT_EQ(set.ComPortPath(0), "/tmp/labtest-usb-adapter");
    EXPECT_EQ(set.ComPortPath(1), lab::DEFAULT_COM_PORT_PATHS[1]);
    settings.bus = "";
    // Starting the same set again with another bus drops the earlier simulated bench: the driver
    // is now filled in and the card bus is null.
    const auto result = set.Start({}, settings, Bench::Laser);
    EXPECT_EQ(result.kind, lab::BusKind::Device);
    EXPECT_NE(result.ports.driver, nullptr);
    EXPECT_EQ(result.ports.cardBus, nullptr);
    EXPECT_EQ(set.Cards().ports.driver, result.ports.driver);
    EXPECT_EQ(set.Simulated(), nullptr);
}

}  // namespace
