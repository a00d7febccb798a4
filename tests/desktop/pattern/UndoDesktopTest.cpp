// Annuler and Rétablir on the real desktop: a curve operation made from the keyboard is taken
// back with Ctrl+Z and made again with Ctrl+Y and Ctrl+Shift+Z, and the Edition menu, opened
// with Alt+E and with a click, names the step in its entries; a scan over a measured curve on
// the simulated bench is undone whole, giving the old curve back.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include <vector>

#include "pattern/dialogs/CCurveOpsDlg.h"
#include "pattern/dialogs/CScanDlg.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/desktop/ModalDriver.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"
#include "tests/support/SimulatedInstruments.h"

namespace patterndesktop {
namespace {

using desktop::KeyDoes;
using desktop::RunModal;

// Adds to the pattern fixture the two readings the undo tests share: whether the child's title
// carries the modified star, and how an entry reads in the open menu.
class UndoDesktop : public PatternDesktopTest {
protected:
    void TearDown() override {
        // Doc() goes through the main frame, which is missing when SetUp was skipped or failed
        // early, hence the two tests first. Clearing the flag leaves no modified document behind
        // when the application is destroyed.
        if (!IsSkipped() && app.MainFrame()) Doc().SetModifiedFlag(false);
        PatternDesktopTest::TearDown();
    }
    bool Marked() {
        // Runs the idle update by hand, so the title read next does not depend on the event loop
        // having been idle.
        Frame().IdleUpdate();
        return lab::ShownTitle(Frame().ActiveChild()).endsWith('*');
    }
    // The text of command id's entry in the menu that is open.
    QString EntryText(int id) {
        QMenu* menu = OpenMenu();
        QAction* entry = lab::FindCommand(&Frame(), id);
        // The action is looked up in the whole frame, so it must also belong to the open menu.
        // Without an open menu, or with another one open, the result is an empty string.
        return menu && entry && menu->actions().contains(entry) ? entry->text() : QString();
    }
};

// Goes back and forth between two states, before and after the inversion: Ctrl+Z, Ctrl+Y, a click
// on the entry, Ctrl+Shift+Z, then the menu's letter. Each step waits for the modified flag to
// change and then compares the saved bytes, so a flag that moves without the data is noticed.
TEST_F(UndoDesktop, CtrlZTakesBackACurveOperationAndCtrlYMakesItAgain) {
    const std::vector<uint8_t> before = Doc().SaveBytes();
    // The fixture's curve is written straight into the cells and must not count as a change, or
    // the undo below could not return to an unmodified document.
    ASSERT_FALSE(Marked());

    // "&Options" > "&Opérations sur les graphes...": Alt+I ticks "&Inverser", a click applies.
    const bool ran = RunModal<goniax::CCurveOpsDlg>(
        desk,
        [&] {
            desk.Key("alt+o");
            // A failed ASSERT_TRUE leaves this lambda, not the test; the check of ran after the
            // dialog is what stops the test.
            ASSERT_TRUE(WaitForMenu("&Options"));
            desk.Key("o");
        },
        [&](goniax::CCurveOpsDlg& dlg) {
            EXPECT_TRUE(desk.Activate(&dlg));
            desk.Settle(200);
            EXPECT_TRUE(KeyDoes(desk, "alt+i", [&] {
                return dlg.Control<QCheckBox>(goniax::CCurveOpsDlg::ID_INVERT)->isChecked();
            }));
            auto* apply = dlg.Control<QPushButton>(goniax::CCurveOpsDlg::ID_APPLY);
            desk.Click(apply, apply->rect().center());
            // Waits until the operation has reached the document before Escape closes the dialog.
            EXPECT_TRUE(desk.WaitUntil([&] { return Doc().IsModified(); }));
            EXPECT_TRUE(KeyDoes(desk, "Escape", [&] { return !dlg.isVisible(); }));
        });
    ASSERT_TRUE(ran) << "the menu keys did not open the curve operations";
    const std::vector<uint8_t> after = Doc().SaveBytes();
    // Guards the comparisons below: if both states were equal, they would prove nothing.
    ASSERT_NE(after, before);
    EXPECT_TRUE(Marked());

    ASSERT_TRUE(KeyDoes(desk, "ctrl+z", [&] { return !Doc().IsModified(); }))
        << "Ctrl+Z undid nothing";
    EXPECT_EQ(Doc().SaveBytes(), before);
    EXPECT_FALSE(Marked()) << lab::ShownTitle(Frame().ActiveChild()).toStdString();

    desk.Key("alt+e");
    ASSERT_TRUE(WaitForMenu("&Edition"));
    EXPECT_EQ(EntryText(lab::ID_EDIT_REDO), QString::fromUtf8("&Rétablir Inverser la courbe 1"));
    // The single step has been taken back, so Annuler has no name to show while Rétablir carries
    // it.
    EXPECT_EQ(EntryText(lab::ID_EDIT_UNDO), "&Annuler");
    desk.Key("Escape");
    ASSERT_TRUE(WaitForNoMenu());

    ASSERT_TRUE(KeyDoes(desk, "ctrl+y", [&] { return Doc().IsModified(); }))
        << "Ctrl+Y redid nothing";
    EXPECT_EQ(Doc().SaveBytes(), after);
    EXPECT_TRUE(Marked());

    // By the mouse: the entry names the step, and clicking it undoes.
    QMenuBar* bar = Frame().menuBar();
    QAction* edition = nullptr;
    for (QAction* top : bar->actions())
        if (top->text() == "&Edition") edition = top;
    ASSERT_NE(edition, nullptr);
    // actionGeometry is in the menu bar's own coordinates, so the click is addressed to the bar.
    desk.Click(bar, bar->actionGeometry(edition).center());
    ASSERT_TRUE(WaitForMenu("&Edition"));
    EXPECT_EQ(EntryText(lab::ID_EDIT_UNDO), "&Annuler Inverser la courbe 1");
    desk.Settle(200);
    desk.Screenshot(desk.ShotPath("goniax-undo-menu.png"));
    ASSERT_TRUE(ClickEntry(lab::ID_EDIT_UNDO));
    EXPECT_TRUE(desk.WaitUntil([&] { return !Doc().IsModified(); }));
    EXPECT_EQ(Doc().SaveBytes(), before);

    ASSERT_TRUE(KeyDoes(desk, "ctrl+shift+z", [&] { return Doc().IsModified(); }))
        << "Ctrl+Shift+Z redid nothing";
    EXPECT_EQ(Doc().SaveBytes(), after);

    // With the keys, Alt+E then the entry's mnemonic.
    desk.Key("alt+e");
    ASSERT_TRUE(WaitForMenu("&Edition"));
    EXPECT_EQ(EntryText(lab::ID_EDIT_UNDO), "&Annuler Inverser la courbe 1");
    // The letter comes from the mnemonic in "&Annuler" and works because the menu is still open.
    ASSERT_TRUE(KeyDoes(desk, "a", [&] { return !Doc().IsModified(); }))
        << "the menu's Annuler undid nothing";
    EXPECT_EQ(Doc().SaveBytes(), before);
}

// The same helpers, with the application started on simulated instruments so that a scan can run.
class UndoScanDesktop : public UndoDesktop {
protected:
    void SetUp() override {
        // Skips PatternDesktopTest::SetUp, which would already call InitInstance; here the
        // instruments are simulated first. The rest repeats that fixture's steps, including the
        // curve to be scanned over.
        desktop::DesktopTest::SetUp();
        if (IsSkipped()) return;
        labtest::StartSimulatedInstruments(app.m_instruments, lab::SimEnvironment::Bench::Pattern,
                                           dir.toStdString());
        goniax::CShellApp::Options options;
        options.profilePath = dir + "/recent.ini";
        ASSERT_TRUE(app.InitInstance(QString(), options));
        ASSERT_TRUE(desk.Activate(&Frame()));
        Acquire(Doc());
        View().update();
        desk.Settle(200);
    }
};

TEST_F(UndoScanDesktop, CtrlZAfterAScanOverACurveGivesTheOldCurveBack) {
    app.m_scanHalfAngle = 10.0f;
    app.m_scanPoints = 5;
    const std::vector<uint8_t> before = Doc().SaveBytes();
    // Row 30 lies at -30 + 30 = 0 degrees, the top of the lobe: 2.0 * cos(0)^20 = 2.0. It is also
    // far beyond the 5 points asked for, so the scan can change it by clearing the old curve, not
    // by storing a point there.
    const float peak = Doc().Cell(30, 1);
    // "&Acquisition" shares its letter with "&Affichage": Alt+C, then the menu on the right.
    const bool ran = RunModal<goniax::CScanDlg>(
        desk,
        [&] {
            desk.Key("alt+c");
            ASSERT_TRUE(WaitForAnyMenu());
            desk.Key("Right");
            ASSERT_TRUE(WaitForMenu(QString::fromUtf8("&Acquisition")));
            desk.Key("d");
        },
        [&](goniax::CScanDlg& dlg) {
            EXPECT_TRUE(desk.Activate(&dlg));
            desk.Settle(200);
            EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return dlg.m_running; }));
            // Stops the scan part way, with at least 2 of the 5 points passed, so the undo is
            // tried on an unfinished scan.
            EXPECT_TRUE(desk.WaitUntil([&] { return dlg.m_pointIndex >= 2; }, 60000))
                << "the scan stored no point";
            // The same key that started the scan stops it; Escape is typed once m_running is
            // false.
            EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return !dlg.m_running; }));
            EXPECT_TRUE(KeyDoes(desk, "Escape", [&] { return !dlg.isVisible(); }));
        });
    ASSERT_TRUE(ran) << "the menu keys did not open the scan";
    const std::vector<uint8_t> after = Doc().SaveBytes();
    ASSERT_NE(after, before);
    ASSERT_NE(Doc().Cell(30, 1), peak) << "the scan cleared the old curve";
    EXPECT_TRUE(Marked());

    desk.Key("alt+e");
    ASSERT_TRUE(WaitForMenu("&Edition"));
    // The clearing and the stored points appear as one named step.
    EXPECT_EQ(EntryText(lab::ID_EDIT_UNDO), "&Annuler Balayage de la courbe 1");
    desk.Key("Escape");
    ASSERT_TRUE(WaitForNoMenu());

    // A single Ctrl+Z must bring back the full old curve, row 30 included, and the unmodified
    // state.
    ASSERT_TRUE(KeyDoes(desk, "ctrl+z", [&] { return !Doc().IsModified(); }))
        << "Ctrl+Z undid nothing";
    EXPECT_EQ(Doc().SaveBytes(), before);
    EXPECT_EQ(Doc().Cell(30, 1), peak);
    EXPECT_FALSE(Marked());
    desk.Settle(300);
    desk.Screenshot(desk.ShotPath("goniax-undo-scan.png"));

    ASSERT_TRUE(KeyDoes(desk, "ctrl+y", [&] { return Doc().IsModified(); }))
        << "Ctrl+Y redid nothing";
    // Redo must give the stopped scan as it was recorded, cleared rows included.
    EXPECT_EQ(Doc().SaveBytes(), after);
}

}  // namespace
}  // namespace patterndesktop
