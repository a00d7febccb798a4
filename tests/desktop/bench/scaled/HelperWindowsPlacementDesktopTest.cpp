#include <QStatusBar>

#include "bench/shell/AcquisitionCommands.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "tests/desktop/PlacedBeside.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

using desktop::PlacedBeside;

// At a scale factor of 2 the "Banc simulé" panel and the serial window are whole on the
// screen, at its right-hand side, above the status bar.
TEST_F(BenchDesktopTest, HelperWindowsStayOnScreenBesideTheGraphAtScaleTwo) {
    lab::InstrumentChoice choice;
    choice.simulate = true;
    lab::InstrumentSettings settings;
    settings.registryPath = dir.toStdString() + "/driverx.reg";
    app.m_instruments.Start(choice, settings, lab::SimEnvironment::Bench::Laser);
    const std::unique_ptr<QWidget> panel =
        vex::ShowSimulatedBenchPanel({"--simulate"}, app.m_instruments.Simulated(), &Frame());
    ASSERT_NE(panel, nullptr);
    lab::CConRsDlg serial;
    EXPECT_TRUE(PlacedBeside(desk, *panel, *Frame().statusBar()));
    EXPECT_TRUE(PlacedBeside(desk, serial, *Frame().statusBar()));
    EXPECT_FALSE(panel->frameGeometry().intersects(serial.frameGeometry()));
    desk.Screenshot(desk.ShotPath("vex-scale2-helpers.png"));
}

}  // namespace
}  // namespace benchdesktop
