// A series measured on the simulated bench, with real clicks on "&Acquérir": the document's
// view, on screen beside the open dialog, shows each point as soon as it is stored.
#include <QPushButton>
#include <QScreen>

#include "bench/dialogs/CAcqSeriesDlg.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "bench/shell/CVexView.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/SerialMonitor.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/InstrumentServices.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/SimulatedInstruments.h"
#include "tests/support/TestPaths.h"

namespace {

// Whether the screen shows something other than the view's white background within 3 pixels
// of a point of the view.
bool DrawnNear(const QImage& screen, const QWidget& view, QPoint local) {
    const QPoint at = view.mapToGlobal(local) * view.devicePixelRatioF();
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (screen.rect().contains(p) && QColor(screen.pixel(p)) != Qt::white) return true;
        }
    return false;
}

class LiveSeriesDesktopTest : public desktop::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(labtest::StartSimulatedInstruments(
                        app.m_instruments, lab::SimEnvironment::Bench::Laser, dir.toStdString())
                        .meterSimulated);
        ASSERT_TRUE(app.InitInstance(QString(), {dir + "/recent.ini", true}));
        ASSERT_TRUE(desk.Activate(app.MainFrame()));
    }

    QString dir = QString::fromStdString(labtest::TempDir());
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    vex::CShellApp app;
};

TEST_F(LiveSeriesDesktopTest, EachClickedPointAppearsInTheViewWhileTheDialogIsOpen) {
    vex::CVexDoc& doc = *app.m_docs[0];
    vex::CVexView& view = *app.MainFrame()->FrameOf(&doc)->View();
    app.m_curDoc = doc.m_docIndex;
    lab::SimWorld& world = *app.m_instruments.Simulated();

    vex::CAcqSeriesDlg dlg(app, app.MainFrame());
    dlg.OnInitDialog();
    dlg.show();
    // In the screen's lower right corner, clear of the graph's middle.
    const QRect screen = dlg.screen()->availableGeometry();
    dlg.move(screen.right() - dlg.frameGeometry().width() - 10,
             screen.bottom() - dlg.frameGeometry().height() - 10);
    // Placed and focused through the window manager before the first click.
    ASSERT_TRUE(desk.WaitUntil([&] { return dlg.isVisible(); }));
    desk.Settle(200);
    ASSERT_TRUE(desk.Activate(&dlg));
    auto* acquire = dlg.Control<QPushButton>(vex::CAcqSeriesDlg::ID_ACQUIRE);
    ASSERT_TRUE(acquire && acquire->isEnabled()) << dlg.m_status;

    const double currents[] = {40.0, 90.0, 60.0, 120.0};
    QImage previous = desk.Grab();
    for (int n = 1; n <= 4; ++n) {
        world.Environment().SetLaserCurrentMa(currents[n - 1]);
        desk.Click(acquire, acquire->rect().center());
        ASSERT_TRUE(desk.WaitUntil([&] { return doc.Cell(n - 1, 0) != lab::NO_VALUE; }, 8000))
            << "point " << n << ": " << dlg.m_status;
        desk.Settle(150);
        ASSERT_TRUE(dlg.isVisible());
        const QImage shot = desk.Grab();
        desk.Screenshot(desk.ShotPath(QStringLiteral("vex-live-series-%1.png").arg(n)));
        EXPECT_NE(shot, previous) << "the screen changed with point " << n;
        // A curve is drawn from its second point on (segments between stored rows).
        for (int r = 0; n >= 2 && r < n; ++r) {
            const lab::PlotPoint d{doc.Cell(r, 0) * doc.m_unitX, doc.Cell(r, 2) * doc.m_unitY};
            const lab::PixelPoint p = view.LogicalToPixel(view.DataToLogical(d));
            EXPECT_TRUE(DrawnNear(shot, view, QPoint(p.x, p.y)))
                << "point " << r + 1 << " of " << n << " is not drawn at " << p.x << "," << p.y;
        }
        previous = shot;
    }
    EXPECT_NEAR(doc.Cell(3, 0), 120.0f, 1.0f);
    dlg.OnCancel();
}

}  // namespace
