/*
 * Checks the instrument commands of the pattern window and the panel that injects faults into its
 * simulated bench. Commands are triggered through the frame's router, as a menu would do, and
 * their dialogs talk to a simulated world instead of real cards. Since a modal dialog holds its
 * caller, it is inspected from a timer set beforehand. The scan's end is checked on the view
 * alone, by calling the action that the scan would call.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/InstrumentCommands.h"
#include "pattern/shell/PatternCommands.h"
#include "pattern/shell/SimulatedBenchPanel.h"
#include "shared/core/Clock.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/SimFaultSwitches.h"
#include "shared/ui/framework/CDialog.h"
#include "tests/pattern/PatternWindowFixture.h"
#include "tests/support/TestPaths.h"

namespace {

TEST(InstrumentCommands, ScanNeedsADocumentWindow) {
    goniax::CVexApp app;
    goniax::CMainFrame frame(app, QString::fromStdString(labtest::TempDir() + "/profile.ini"));
    // The enabled state of the actions is refreshed here, so it has to be called again after the
    // document is created.
    frame.IdleUpdate();
    EXPECT_TRUE(frame.Router().Action(goniax::ID_STAGE)->isEnabled());
    EXPECT_TRUE(frame.Router().Action(goniax::ID_AD_CARD)->isEnabled());
    EXPECT_FALSE(frame.Router().Action(goniax::ID_SCAN)->isEnabled());
    goniax::OpenScanDialog(frame);  // no document: returns without opening anything
    EXPECT_EQ(frame.ActiveDocument(), nullptr);
    ASSERT_TRUE(frame.NewDocument());
    frame.IdleUpdate();
    EXPECT_TRUE(frame.Router().Action(goniax::ID_SCAN)->isEnabled());
}

// The stage and A/D card commands open their dialogs on the cards of the application's
// transport, here the simulated bench.
TEST(InstrumentCommands, DialogsDriveTheApplicationsCards) {
    // The clock is replaced before the world and the application are built, and being declared
    // first it also outlives them.
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};
    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
    goniax::CVexApp app;
    // The cards are put in place before any command opens a dialog on them; the bus belongs to the
    // world, which must outlive the application.
    app.m_instruments.UseCards({{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}});
    goniax::CMainFrame frame(app, QString::fromStdString(labtest::TempDir() + "/profile.ini"));
    struct Case {
        int command;
        int control;
        QString shown;
    };
    for (const Case& c : {Case{32798, 1040, "Axe OK..."}, Case{32800, 1001, ""}}) {
        // Differs from both expected texts, one of which is empty, so a dialog that never opens
        // cannot pass as one with an empty label.
        QString shown = "(no dialog)";
        bool readable = false;
        // Queued before the trigger, it fires inside the dialog's own event loop. The locals it
        // captures by reference are still alive then, because trigger returns only after the
        // dialog closes.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<lab::CDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            shown = dlg->Control<QLabel>(c.control)->text();
            // Only the A/D card dialog (32800) has its control 3 checked; for the stage this is
            // true as soon as the dialog is found.
            readable = c.command != 32800 || dlg->Control(3)->isEnabled();
            // Ends the modal loop; without it trigger would not return and the test would hang.
            dlg->OnCancel();
        });
        frame.Router().Action(c.command)->trigger();
        EXPECT_EQ(shown, c.shown) << c.command;
        EXPECT_TRUE(readable) << c.command;
    }
}

class ScanEnd : public patterntest::PatternWindowTest {};

TEST_F(ScanEnd, TheActiveViewShowsTheWholeDiagramAgain) {
    Acquire(Doc(), 1);
    goniax::CVexView& view = View();
    // A narrow zoom is set first, so that each value checked below has to be changed by the
    // action.
    view.m_zoomMode = 1;
    view.m_zoomXMin = -5.0f;
    view.m_zoomXMax = 5.0f;
    view.m_zoomYMin = 0.5f;
    view.m_zoomYMax = 1.5f;
    // ScanEndedAction returns a callable; the second pair of parentheses runs it.
    goniax::ScanEndedAction(Frame(), Doc())();
    EXPECT_EQ(view.m_zoomMode, -1);
    // Limits of 1e10 either way lie far outside the data and so cut nothing off.
    EXPECT_EQ(view.m_zoomXMin, -1e10f);
    EXPECT_EQ(view.m_zoomXMax, 1e10f);
    EXPECT_EQ(view.m_zoomYMin, -1e10f);
    EXPECT_EQ(view.m_zoomYMax, 1e10f);
}

}  // namespace

namespace {

// With --simulate, the "Banc simulé" panel of the pattern bench offers the faults of its stage,
// A/D card and meter, each switched on and off from it.
TEST(SimulatedBenchPanel, ShownOnlyWhenSimulatingAndSwitchesTheBenchsFaults) {
    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
    // The panel needs both the option and a world; each is left out in turn before the two are
    // given together.
    EXPECT_EQ(goniax::ShowSimulatedBenchPanel({"--simulate"}, nullptr), nullptr)
        << "no simulated world";
    EXPECT_EQ(goniax::ShowSimulatedBenchPanel({}, &world), nullptr);
    const auto panel = goniax::ShowSimulatedBenchPanel({"--simulate"}, &world);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle(), QString::fromUtf8("Banc simulé"));
    // With this attribute off, Qt does not count the panel among the windows that keep the program
    // running once the main window is closed.
    EXPECT_FALSE(panel->testAttribute(Qt::WA_QuitOnClose));
    auto* faults = panel->findChild<lab::SimFaultSwitches*>();
    ASSERT_NE(faults, nullptr);
    EXPECT_FALSE(faults->isChecked()) << "the switches start folded";
    faults->setChecked(true);
    using lab::SimFault;
    for (const SimFault fault : {SimFault::StageEndUnreported, SimFault::CardNotConverting,
                                 SimFault::MeterUnplugged, SimFault::MeterLate}) {
        QCheckBox* box = faults->Switch(fault);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        // The first click must set the fault in the world and the second clear it, which also
        // leaves the world without faults for the next box.
        box->click();
        EXPECT_TRUE(world.HasFault(fault));
        box->click();
        EXPECT_FALSE(world.HasFault(fault));
    }
}

}  // namespace
