#include <QScreen>
#include <QStatusBar>

#include "bench/shell/AcquisitionCommands.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

// Whether the window manager has framed `window` inside the screen's available area, in its
// right half (beside the graph, which the document window holds on the left), clear of the
// main window's status bar.
::testing::AssertionResult PlacedBeside(desktop::DesktopSession& desk, QWidget& window,
                                        const QStatusBar& status) {
    desk.WaitUntil([&] { return window.frameGeometry().size() != window.size(); }, 3000);
    desk.Settle(200);
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect bar(status.mapToGlobal(QPoint(0, 0)), status.size());
    auto where = [&] {
        return QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
            .arg(window.windowTitle())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(area.width())
            .arg(area.height())
            .toStdString();
    };
    if (!area.contains(frame)) return ::testing::AssertionFailure() << "off screen: " << where();
    if (frame.center().x() < area.center().x())
        return ::testing::AssertionFailure() << "over the graph: " << where();
    if (frame.intersects(bar))
        return ::testing::AssertionFailure() << "over the status bar: " << where();
    return ::testing::AssertionSuccess();
}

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
