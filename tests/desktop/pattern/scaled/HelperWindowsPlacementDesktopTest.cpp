#include <QStatusBar>

#include "pattern/dialogs/CAxisDlg.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "tests/desktop/PlacedBeside.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

using desktop::PlacedBeside;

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
