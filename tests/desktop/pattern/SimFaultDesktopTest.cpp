// A teacher shows a meter answering late: the switch of the "Banc simulé" panel is clicked, a
// meter scan is started from the keyboard, and the scan gives each point up without ever storing
// a late reply at another angle. The switch also answers the space
// bar.
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <string>
#include <vector>

#include "pattern/dialogs/CScanDlg.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/document/ScanSubstitute.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/shell/SimulatedBenchPanel.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/ui/dialogs/SimFaultSwitches.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/SimulatedInstruments.h"
#include "tests/support/TestPaths.h"

namespace {

using lab::SimFault;

class SimFaultDesktopTest : public desktop::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(labtest::StartSimulatedInstruments(
                        app.m_instruments, lab::SimEnvironment::Bench::Pattern, dir.toStdString())
                        .meterSimulated);
        goniax::CShellApp::Options options;
        options.profilePath = dir + "/recent.ini";
        ASSERT_TRUE(app.InitInstance(QString(), options));
        ASSERT_TRUE(desk.Activate(app.MainFrame()));
    }

    QString dir = QString::fromStdString(labtest::TempDir());
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    goniax::CShellApp app;
};

TEST_F(SimFaultDesktopTest, ALateMeterSwitchedOnFromThePanelNeverGivesAPointAnotherAnglesReading) {
    lab::SimWorld& world = *app.m_instruments.Simulated();
    const auto panel = goniax::ShowSimulatedBenchPanel({"--simulate"}, &world, app.MainFrame());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(desk.WaitUntil([&] { return desk.StackingIndex(panel.get()) >= 0; }));
    auto* faults = panel->findChild<lab::SimFaultSwitches*>();
    ASSERT_NE(faults, nullptr);
    QCheckBox* late = faults->Switch(SimFault::MeterLate);
    ASSERT_NE(late, nullptr);
    desk.Settle(300);
    ASSERT_TRUE(desk.Activate(panel.get()));
    // The group is folded: the space bar on its title shows the switches.
    EXPECT_FALSE(late->isVisible());
    faults->setFocus();
    ASSERT_TRUE(desk.WaitUntil([&] { return faults->hasFocus(); }));
    ASSERT_TRUE(desk.Key("space"));
    ASSERT_TRUE(desk.WaitUntil([&] { return late->isVisible(); })) << "the group did not unfold";
    desk.Settle(200);
    EXPECT_TRUE(panel->screen()->availableGeometry().contains(panel->frameGeometry()))
        << "the unfolded panel runs off the screen";
    desk.Click(late, QPoint(8, late->height() / 2));
    ASSERT_TRUE(desk.WaitUntil([&] { return world.HasFault(SimFault::MeterLate); }))
        << "the click did not switch the fault on";
    // The clicked switch has the focus: the space bar switches the fault off and on again.
    ASSERT_TRUE(desk.WaitUntil([&] { return late->hasFocus(); }));
    ASSERT_TRUE(desk.Key("space"));
    ASSERT_TRUE(desk.WaitUntil([&] { return !world.HasFault(SimFault::MeterLate); }));
    desk.Settle(100);
    ASSERT_TRUE(late->hasFocus());
    ASSERT_TRUE(desk.Key("space"));
    ASSERT_TRUE(desk.WaitUntil([&] { return world.HasFault(SimFault::MeterLate); }));
    desk.Screenshot(desk.ShotPath(QStringLiteral("goniax-fault-panel.png")));

    goniax::CMainFrame& frame = *app.MainFrame();
    goniax::CVexDoc& doc = *frame.ActiveDocument();
    goniax::CScanDlg dlg(app, doc, &frame);
    dlg.OnInitDialog();
    dlg.show();
    const QRect screen = dlg.screen()->availableGeometry();
    dlg.move(screen.right() - dlg.frameGeometry().width() - 10,
             screen.bottom() - dlg.frameGeometry().height() - 10);
    ASSERT_TRUE(desk.WaitUntil([&] { return dlg.isVisible(); }));
    desk.Settle(200);
    ASSERT_TRUE(desk.Activate(&dlg));
    dlg.m_halfAngle = 3.0f;
    dlg.m_pointCount = 3;
    dlg.m_detector = 1;
    dlg.UpdateData(false);
    std::vector<std::string> statuses;
    dlg.onPointStored = [&](int) { statuses.push_back(dlg.m_status); };
    auto* start = dlg.Control<QPushButton>(3);
    start->setFocus();
    ASSERT_TRUE(desk.Key("space"));
    ASSERT_TRUE(desk.WaitUntil([&] { return dlg.m_running; }));
    ASSERT_TRUE(desk.WaitUntil([&] { return dlg.m_pointIndex >= 1; }, 15000));
    desk.Screenshot(desk.ShotPath(QStringLiteral("goniax-fault-late-meter.png")));
    ASSERT_TRUE(desk.WaitUntil([&] { return !dlg.m_running; }, 30000));
    ASSERT_EQ(dlg.m_pointIndex, 3);
    // Each point's reply came after the point was given up, which the status said.
    EXPECT_EQ(statuses, (std::vector<std::string>{"(0)(11)\tP(mW): ?", "(1)(11)\tP(mW): ?",
                                                  "(2)(11)\tP(mW): ?"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc.Cell(i, 1), goniax::ScanSubstituteValue(doc.Cell(i, 0)))
            << "point " << i << ": every reply came after its point was given up";
    dlg.OnCancel();
}

}  // namespace
