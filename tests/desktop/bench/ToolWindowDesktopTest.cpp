#include <memory>

#include "bench/dialogs/CBenchSimPanel.h"
#include "bench/shell/AcquisitionCommands.h"
#include "bench/shell/BenchCommands.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

class BenchToolWindows : public BenchDesktopTest {
protected:
    void TearDown() override { panel.reset(); }
    // Activates the main window the way a user does: a click on its MDI area, below the
    // document window and away from the helper windows in the right-hand corners.
    void ClickMainWindow() {
        QWidget* area = Frame().MdiArea()->viewport();
        desk.Click(area, QPoint(20, area->height() - 20));
        ASSERT_TRUE(desk.WaitUntil([&] { return Frame().isActiveWindow(); }));
        desk.Settle(100);
    }
    // The window manager stacks `tool` above the main window.
    bool Above(const QWidget* tool) {
        return desk.WaitUntil(
            [&] { return desk.StackingIndex(tool) > desk.StackingIndex(&Frame()); }, 3000);
    }
    std::unique_ptr<QWidget> panel;
};

// The "Banc simulé" panel is a tool window of the main window: it stays above it when the main
// window is activated, and "Affichage > Banc simulé" shows it again after it was closed.
TEST_F(BenchToolWindows, SimulatedBenchPanelStaysAboveAndComesBackFromTheMenu) {
    lab::InstrumentChoice choice;
    choice.simulate = true;
    lab::InstrumentSettings settings;
    settings.registryPath = dir.toStdString() + "/driverx.reg";
    app.m_instruments.Start(choice, settings, lab::SimEnvironment::Bench::Laser);
    panel = vex::ShowSimulatedBenchPanel({"--simulate"}, app.m_instruments.Simulated(), &Frame());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(desk.WaitUntil([&] { return desk.StackingIndex(panel.get()) >= 0; }));
    EXPECT_EQ(desk.TransientFor(panel.get()), Frame().winId());
    ClickMainWindow();
    EXPECT_TRUE(Above(panel.get())) << "the panel went behind the main window";

    panel->close();
    ASSERT_TRUE(desk.WaitUntil([&] { return !panel->isVisible(); }));
    QAction* entry = lab::FindCommand(&Frame(), vex::ID_SIM_PANEL);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QString::fromUtf8("Banc &simulé"));
    ASSERT_TRUE(desk.Key("alt+a"));
    ASSERT_TRUE(WaitForMenu("&Affichage"));
    ASSERT_TRUE(desk.Key("s"));
    ASSERT_TRUE(desk.WaitUntil([&] { return panel->isVisible(); })) << "the menu entry did not "
                                                                       "show the panel";
    ClickMainWindow();
    EXPECT_TRUE(Above(panel.get()));
    desk.Screenshot(desk.ShotPath("vex-bench-panel.png"));
}

TEST_F(BenchToolWindows, PanelEntryIsHiddenWithoutTheSimulatedBench) {
    EXPECT_EQ(vex::ShowSimulatedBenchPanel({}, app.m_instruments.Simulated(), &Frame()), nullptr);
    QAction* entry = lab::FindCommand(&Frame(), vex::ID_SIM_PANEL);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isVisible());
}

// The serial window "Connexion au port série", opened by a link while the program runs, is
// transient for the main window and stays above it.
TEST_F(BenchToolWindows, SerialWindowStaysAboveTheMainWindow) {
    lab::CConRsDlg serial;
    ASSERT_TRUE(desk.WaitUntil([&] { return desk.StackingIndex(&serial) >= 0; }));
    EXPECT_EQ(desk.TransientFor(&serial), Frame().winId());
    ClickMainWindow();
    EXPECT_TRUE(Above(&serial)) << "the serial window went behind the main window";
    desk.Screenshot(desk.ShotPath("vex-serial-window.png"));
}

}  // namespace
}  // namespace benchdesktop
