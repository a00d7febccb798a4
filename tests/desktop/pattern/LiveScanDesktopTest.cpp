// A scan on the simulated stage and photodiode, started with a real click on "&Démarrer": the
// dialog announces the travel to the start angle, and the view shows the curve growing point by
// point, in cartesian or in polar form as the document was.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "pattern/dialogs/CScanDlg.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/InstrumentCommands.h"
#include "pattern/shell/MdiWindows.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/SerialMonitor.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/InstrumentServices.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/SimulatedInstruments.h"
#include "tests/support/TestPaths.h"

namespace {

class LiveScanDesktopTest : public desktop::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        labtest::StartSimulatedInstruments(app.m_instruments, lab::SimEnvironment::Bench::Pattern,
                                           dir.toStdString());
        goniax::CShellApp::Options options;
        options.profilePath = dir + "/recent.ini";
        ASSERT_TRUE(app.InitInstance(QString(), options));
        ASSERT_TRUE(desk.Activate(app.MainFrame()));
    }

    goniax::CVexView& View() { return *goniax::ActiveView(app.MainFrame()); }
    // Screen pixel of a point in table units, from the geometry of the view's last drawing.
    QPoint ScreenPixelOf(float angle, float value, bool polar) {
        goniax::CVexDoc& d = *View().GetDocument();
        // Cartesian: the table values; polar: the radius along the angle.
        float x = angle, y = value;
        if (polar) {
            // Degrees to radians: four times atan(1) is pi and the last factor is 1/180, so 90
            // becomes about 1.5708.
            const float a = angle * float(4 * std::atan(1.0)) * 0.0055555557f;
            x = value * std::cos(a);
            y = value * std::sin(a);
        }
        // One scale serves both axes, the smaller of the two ratios, so that the whole page fits:
        // a view of 800 x 600 over a page of 200 x 100 units gives min(4, 6) = 4 pixels per unit.
        const float s = std::min(View().width() / (d.m_xMax - d.m_xMin),
                                 View().height() / (d.m_yMax - d.m_yMin));
        const float pageX = (x - d.m_originX) * d.m_scaleX;
        const float pageY = (y - d.m_originY) * d.m_scaleY;
        // Pixel rows grow downwards, so the page's top, m_yMax, falls on row 0.
        const QPoint local(static_cast<int>(std::lround((pageX - d.m_xMin) * s)),
                           static_cast<int>(std::lround((d.m_yMax - pageY) * s)));
        return View().mapToGlobal(local);
    }
    // Looks through the 7 x 7 square centred on the point, which leaves three pixels each way for
    // rounding. Positions outside the picture are skipped, and any colour but white counts as
    // drawn.
    static bool DrawnNear(const QImage& screen, QPoint at) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (screen.rect().contains(p) && QColor(screen.pixel(p)) != Qt::white) return true;
            }
        return false;
    }

    void RunLiveScan(bool polar);

    // The order of these members matters: scope refers to prompt and must follow it, and app,
    // declared last, is destroyed first, while both still exist.
    QString dir = QString::fromStdString(labtest::TempDir());
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    goniax::CShellApp app;
};

// Runs one whole scan and stops at three moments to compare the screen with the points stored so
// far. The dialog is shown without a modal loop, so this function keeps control between points.
void LiveScanDesktopTest::RunLiveScan(bool polar) {
    goniax::CMainFrame& frame = *app.MainFrame();
    goniax::CVexDoc& doc = *View().GetDocument();
    doc.m_shownMask = polar ? -1 : 1;
    // 5° steps of about half a second, so each point can be looked at before the next.
    app.m_axisSpeed = 600.0f;
    const char* form = polar ? "polar" : "cartesian";

    goniax::CScanDlg dlg(app, doc, &frame);
    // The dialog is built here and not by a menu command, so its callbacks are attached by hand,
    // before the scan that needs them.
    dlg.onScanEnded = goniax::ScanEndedAction(frame, doc);
    dlg.onPointStored = goniax::ScanPointAction(frame, doc);
    dlg.OnInitDialog();
    dlg.show();
    const QRect screen = dlg.screen()->availableGeometry();
    // Kept in the bottom right corner, because a dialog lying over the curve would hide the pixels
    // looked for later.
    dlg.move(screen.right() - dlg.frameGeometry().width() - 10,
             screen.bottom() - dlg.frameGeometry().height() - 10);
    // Placed and focused through the window manager before the first click.
    ASSERT_TRUE(desk.WaitUntil([&] { return dlg.isVisible(); }));
    desk.Settle(200);
    ASSERT_TRUE(desk.Activate(&dlg));
    ASSERT_TRUE(dlg.m_motorUsable);
    dlg.m_halfAngle = 30.0f;
    // Thirteen points make twelve steps over the 60 degrees from -30 to 30, hence 5 degrees each.
    dlg.m_pointCount = 13;
    dlg.m_detector = 0;
    dlg.UpdateData(false);

    auto* start = dlg.Control<QPushButton>(3);
    desk.Click(start, start->rect().center());
    ASSERT_TRUE(desk.WaitUntil([&] { return dlg.m_running; }));
    auto* status = dlg.Control<QLabel>(1002);
    auto* bar = dlg.Control<QProgressBar>(1027);
    EXPECT_EQ(status->text(), QString::fromUtf8("Déplacement vers -30°…"));
    EXPECT_EQ(bar->maximum(), 0) << "busy on the way to the start";
    desk.Settle(100);
    desk.Screenshot(desk.ShotPath(QStringLiteral("goniax-scan-travel-%1.png").arg(form)));

    QImage previous;
    for (int n : {3, 7, 11}) {
        // At least n, not exactly n: the index may move on between two looks at it.
        ASSERT_TRUE(desk.WaitUntil([&] { return dlg.m_pointIndex >= n; }, 20000))
            << form << " point " << n;
        desk.Settle(60);
        ASSERT_TRUE(dlg.m_running);
        // The count is read before the picture and compared after it; a point stored in between
        // would leave the document ahead of the image.
        const int stored = dlg.m_pointIndex;
        const QImage shot = desk.Grab();
        desk.Screenshot(desk.ShotPath(QStringLiteral("goniax-scan-%1-%2.png").arg(form).arg(n)));
        ASSERT_EQ(dlg.m_pointIndex, stored) << "no point came during the picture";
        EXPECT_EQ(doc.m_shownMask < 0, polar) << "the diagram keeps its form during the scan";
        if (!previous.isNull()) {
            EXPECT_NE(shot, previous) << form << " point " << n;
        }
        // Every stored row is looked for again in each picture, so a redraw that keeps only the
        // newest point fails too.
        for (int r = 0; r < stored; ++r)
            EXPECT_TRUE(DrawnNear(shot, ScreenPixelOf(doc.Cell(r, 0), doc.Cell(r, 1), polar)))
                << form << ": point " << r + 1 << " of " << stored << " is not drawn";
        previous = shot;
    }
    ASSERT_TRUE(desk.WaitUntil([&] { return !dlg.m_running; }, 20000));
    // Holds for both forms: a polar scan goes from -1 during the run to 1 at its end.
    EXPECT_EQ(doc.m_shownMask, 1) << "the end leaves the cartesian diagram";
    EXPECT_EQ(bar->value(), 13);
    dlg.OnCancel();
}

TEST_F(LiveScanDesktopTest, CartesianCurveGrowsPointByPoint) {
    RunLiveScan(false);
}

TEST_F(LiveScanDesktopTest, PolarCurveGrowsPointByPoint) {
    RunLiveScan(true);
}

}  // namespace
