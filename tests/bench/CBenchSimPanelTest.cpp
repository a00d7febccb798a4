/*
 * Checks the panel that sets the simulated bench's drive current, diode temperature, cooler and
 * faults. Changes made through its controls or setters must reach the simulated environment, and
 * linked controls must agree with each other. Time comes from a manual clock in the fixture, so
 * the diode's warming is stepped through by advancing the clock and refreshing the readout. The
 * last test works without the fixture, starting a whole instrument set to check when the panel
 * appears and how its fault switches act on the simulated world.
 */
#include "bench/dialogs/CBenchSimPanel.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include "bench/document/AcqRules.h"
#include "bench/shell/AcquisitionCommands.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/Clock.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/sim/SimEnvironment.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/SimFaultSwitches.h"
#include "tests/support/TestPaths.h"

namespace {

struct BenchSimPanelTest : ::testing::Test {
    // The clock is put in force before the environment is built, and time then moves only when a
    // test advances it.
    lab::ManualClock clock{1000};
    lab::ScopedClock scope{clock};
    lab::SimEnvironment environment;
};

TEST_F(BenchSimPanelTest, SliderAndEditSetTheDriveCurrentTogether) {
    vex::CBenchSimPanel panel(environment);
    EXPECT_EQ(panel.windowTitle(), "Banc simulé");
    // The slider counts tenths of a milliamp, so 1234 means 123.4 mA.
    panel.CurrentSlider()->setValue(1234);
    EXPECT_DOUBLE_EQ(environment.LaserCurrentMa(), 123.4);
    EXPECT_DOUBLE_EQ(panel.CurrentEdit()->value(), 123.4);

    panel.CurrentEdit()->setValue(42.5);
    EXPECT_DOUBLE_EQ(environment.LaserCurrentMa(), 42.5);
    EXPECT_EQ(panel.CurrentSlider()->value(), 425);

    // Above the range the current is limited to 150 mA, and the slider follows to 1500 rather than
    // keeping the refused value.
    panel.SetCurrentMa(400.0);
    EXPECT_DOUBLE_EQ(environment.LaserCurrentMa(), 150.0);
    EXPECT_EQ(panel.CurrentSlider()->value(), 1500);
}

TEST_F(BenchSimPanelTest, OpensOnWhatTheSimulationHolds) {
    environment.SetLaserCurrentMa(60.0);
    environment.SetDiodeTemperatureC(15.0);
    environment.SetCoolerOn(false, 0);
    vex::CBenchSimPanel panel(environment);
    EXPECT_EQ(panel.CurrentSlider()->value(), 600);
    EXPECT_EQ(panel.TemperatureEdit()->value(), 15);
    EXPECT_FALSE(panel.CoolerSwitch()->isChecked());
    // Filling the controls must not write a value back to the environment through their change
    // signals.
    EXPECT_DOUBLE_EQ(environment.LaserCurrentMa(), 60.0) << "opening changes nothing";
}

TEST_F(BenchSimPanelTest, TemperatureAndCoolerReachTheDiode) {
    vex::CBenchSimPanel panel(environment);
    panel.TemperatureEdit()->setValue(15);
    EXPECT_DOUBLE_EQ(environment.DiodeTemperatureC(), 15.0);
    // Out of range on purpose: the panel limits the value before it reaches the diode.
    panel.SetTemperatureC(90);
    EXPECT_DOUBLE_EQ(environment.DiodeTemperatureC(), vex::CBenchSimPanel::MAX_TEMPERATURE_C);

    panel.SetTemperatureC(20);
    panel.SetCurrentMa(150.0);
    // No time has passed since the switch, so the readout still begins with the 20 degrees the
    // cooler was holding.
    panel.CoolerSwitch()->setChecked(false);
    EXPECT_FALSE(environment.CoolerOn());
    panel.RefreshReadout();
    EXPECT_TRUE(panel.Readout()->text().startsWith("20.0 °C"))
        << panel.Readout()->text().toStdString();
    // Ten minutes at 150 mA, enough to carry the diode above 35 degrees from the set 20.
    clock.Advance(10 * 60 * 1000);  // the diode warms up without its cooler
    panel.RefreshReadout();
    EXPECT_GT(environment.ActualTemperatureC(clock.NowMs()), 35.0);
    EXPECT_FALSE(panel.Readout()->text().startsWith("20.0 °C"));
}

TEST_F(BenchSimPanelTest, TheSimulatedBenchIsWiredAsTheDefaultChannelOrder) {
    vex::CBenchSimPanel panel(environment);
    panel.SetCurrentMa(40.0);
    // Both channels are looked up from the default order of a new application, so changing that
    // order without rewiring the simulation fails here.
    const int order = vex::CVexApp().m_channelOrder;
    const double sense = environment.ChannelVolts(vex::CurrentChannel(order), 0.0, clock.NowMs());
    const double diode = environment.ChannelVolts(vex::VoltageChannel(order), 0.0, clock.NowMs());
    // The sense voltage must convert back to the 40 mA that was set, using the program's own
    // conversion.
    EXPECT_DOUBLE_EQ(vex::CurrentMaFromVolts(float(sense)), 40.0f);
    // The test sets no temperature, so 25 degrees is what the simulation starts with.
    EXPECT_DOUBLE_EQ(diode, environment.Diode().ForwardVolts(40.0, 25.0));
}

TEST_F(BenchSimPanelTest, ReadoutFollowsTheWarmingDiodeOnlyWhileItDrifts) {
    vex::CBenchSimPanel panel(environment);
    // The panel is searched for its timer by type, so the test depends on the refresh timer being
    // the one found.
    auto* refresh = panel.findChild<QTimer*>();
    ASSERT_NE(refresh, nullptr);
    EXPECT_FALSE(refresh->isActive()) << "the cooler holds the temperature: nothing to follow";
    panel.SetCurrentMa(100.0);
    EXPECT_FALSE(refresh->isActive()) << "still held by the cooler";
    panel.SetCoolerOn(false);
    EXPECT_TRUE(refresh->isActive()) << "the diode warms up: the readout must follow";
    const QString warming = panel.Readout()->text();
    clock.Advance(60000);
    // Refreshing also decides whether the timer goes on: it keeps running while the diode drifts
    // and stops once the temperature has settled, here after a further hour.
    panel.RefreshReadout();
    EXPECT_NE(panel.Readout()->text(), warming);
    EXPECT_TRUE(refresh->isActive());
    clock.Advance(3600000);  // settled long since
    panel.RefreshReadout();
    EXPECT_FALSE(refresh->isActive()) << "a settled readout must not wake the program";
    // Switching the cooler on brings the diode back to its set point, so switching it off starts a
    // new drift and with it the timer.
    panel.SetCoolerOn(true);
    panel.SetCoolerOn(false);
    EXPECT_TRUE(refresh->isActive()) << "switched off again: the diode warms from the set point";
    panel.SetCoolerOn(true);
    EXPECT_FALSE(refresh->isActive());
}

TEST(SimulatedBenchPanel, ShownOnlyWhenSimulatingAndDrivesTheSimulatedWorld) {
    lab::InstrumentSet instruments;
    // The option alone is not enough: before Start there is no simulated world, and the function
    // returns null.
    EXPECT_EQ(vex::ShowSimulatedBenchPanel({"--simulate"}, instruments.Simulated()), nullptr)
        << "no simulated world";
    lab::InstrumentChoice choice;
    choice.simulate = true;
    lab::InstrumentSettings settings;
    // A file in the test's temporary directory keeps the simulated driver's settings apart from
    // real ones.
    settings.registryPath = labtest::TempDir() + "/driverx.reg";
    instruments.Start(choice, settings, lab::SimEnvironment::Bench::Laser);
    ASSERT_NE(instruments.Simulated(), nullptr);
    // The reverse case: the world exists, but the option was not given.
    EXPECT_EQ(vex::ShowSimulatedBenchPanel({}, instruments.Simulated()), nullptr);

    auto panel = vex::ShowSimulatedBenchPanel({"--simulate"}, instruments.Simulated());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // Qt quits when the last window carrying this attribute is closed, so the panel must not carry
    // it.
    EXPECT_FALSE(panel->testAttribute(Qt::WA_QuitOnClose))
        << "the panel would keep the program running once its main window is closed";
    auto* bench = qobject_cast<vex::CBenchSimPanel*>(panel.get());
    ASSERT_NE(bench, nullptr);
    bench->SetCurrentMa(75.0);
    EXPECT_DOUBLE_EQ(instruments.Simulated()->Environment().LaserCurrentMa(), 75.0);

    // The bench's faults, each switched on and off from the panel.
    auto* faults = panel->findChild<lab::SimFaultSwitches*>();
    ASSERT_NE(faults, nullptr);
    EXPECT_EQ(faults->title(), QString::fromUtf8("Pannes simulées"));
    // Folded at first, so the panel stays small; unfolded, its switches show and work.
    EXPECT_FALSE(faults->isChecked());
    // The size hint is compared instead of the real height, which a window need not change at
    // once.
    const int foldedHeight = panel->sizeHint().height();
    faults->setChecked(true);
    EXPECT_GT(panel->sizeHint().height(), foldedHeight);
    using lab::SimFault;
    // A fault that cannot occur on this bench gets no switch, and the lookup returns null.
    EXPECT_EQ(faults->Switch(SimFault::StageEndUnreported), nullptr) << "the bench has no stage";
    for (const SimFault fault :
         {SimFault::MeterUnplugged, SimFault::MeterLate, SimFault::CardNotConverting}) {
        QCheckBox* box = faults->Switch(fault);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), lab::SimFaultSwitches::Label(fault));
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        EXPECT_TRUE(instruments.Simulated()->HasFault(fault));
        box->setChecked(false);
        EXPECT_FALSE(instruments.Simulated()->HasFault(fault));
        // Clearing a fault must leave its switch usable for another try.
        EXPECT_TRUE(box->isEnabled());
    }
    // Folding the group clears the faults it hides.
    faults->Switch(SimFault::MeterLate)->setChecked(true);
    faults->setChecked(false);
    EXPECT_FALSE(instruments.Simulated()->HasFault(SimFault::MeterLate));
    // Destroys the panel while the instruments it drives still exist.
    panel.reset();
}

}  // namespace
