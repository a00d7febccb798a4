#include <QScreen>
#include <QStatusBar>

#include "pattern/dialogs/CAxisDlg.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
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

// At a scale factor of 2 the axis dialog and the serial window are whole on the screen, at its
// right-hand side, above the status bar.
TEST_F(PatternDesktopTest, AxisDialogAndSerialWindowStayOnScreenAtScaleTwo) {
    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
    app.m_instruments.UseCards({{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}});
    lab::CConRsDlg serial;
    EXPECT_TRUE(PlacedBeside(desk, serial, *Frame().statusBar()));
    goniax::CAxisDlg axis(app, &Frame());
    axis.Create();
    EXPECT_TRUE(PlacedBeside(desk, axis, *Frame().statusBar()));
    desk.Screenshot(desk.ShotPath("goniax-scale2-helpers.png"));
    axis.OnCancel();
}

}  // namespace
}  // namespace patterndesktop
