// The "Banc simulé" panel of goniax, closed by the teacher, comes back from "Affichage > Banc
// simulé", from the keyboard and with the mouse; without the simulated bench the entry is not
// shown.

#include <QAction>
#include <QScreen>

#include "pattern/shell/PatternCommands.h"
#include "pattern/shell/SimulatedBenchPanel.h"
#include "shared/instruments/InstrumentSet.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"
#include "tests/support/SimulatedInstruments.h"

namespace patterndesktop {
namespace {

class SimPanelMenuDesktopTest : public PatternDesktopTest {
protected:
    void TearDown() override { panel.reset(); }
    void CloseThePanel() {
        panel->close();
        ASSERT_TRUE(desk.WaitUntil([&] { return !panel->isVisible(); }));
        ASSERT_TRUE(desk.Activate(&Frame()));
    }
    std::unique_ptr<QWidget> panel;
};

TEST_F(SimPanelMenuDesktopTest, TheViewMenuBringsTheClosedPanelBack) {
    ASSERT_TRUE(labtest::StartSimulatedInstruments(
                    app.m_instruments, lab::SimEnvironment::Bench::Pattern, dir.toStdString())
                    .meterSimulated);
    panel =
        goniax::ShowSimulatedBenchPanel({"--simulate"}, app.m_instruments.Simulated(), &Frame());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(desk.WaitUntil([&] { return desk.StackingIndex(panel.get()) >= 0; }));
    QAction* entry = lab::FindCommand(&Frame(), goniax::ID_SIM_PANEL);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QString::fromUtf8("Banc &simulé"));

    // The keyboard: the "Fichier" menu, the next one ("Affichage" shares its letter with
    // "Acquisition"), then its entry's letter.
    CloseThePanel();
    ASSERT_TRUE(desk.Key("alt+f"));
    ASSERT_TRUE(WaitForMenu("&Fichier"));
    ASSERT_TRUE(desk.Key("Right"));
    ASSERT_TRUE(WaitForMenu("&Affichage"));
    desk.Settle(200);
    desk.Screenshot(desk.ShotPath(QStringLiteral("goniax-view-menu.png")));
    ASSERT_TRUE(desk.Key("s"));
    ASSERT_TRUE(desk.WaitUntil([&] { return panel->isVisible(); }))
        << "the menu entry did not show the panel";
    EXPECT_TRUE(WaitForNoMenu());

    // The mouse.
    CloseThePanel();
    ASSERT_TRUE(ChooseWithMouse("&Affichage", goniax::ID_SIM_PANEL));
    ASSERT_TRUE(desk.WaitUntil([&] { return panel->isVisible(); }))
        << "the click did not show the panel";
    desk.Settle(200);
    EXPECT_TRUE(panel->screen()->availableGeometry().contains(panel->frameGeometry()))
        << "the panel came back off the screen";
    desk.Screenshot(desk.ShotPath(QStringLiteral("goniax-panel-back.png")));
}

TEST_F(SimPanelMenuDesktopTest, TheEntryIsHiddenWithoutTheSimulatedBench) {
    EXPECT_EQ(goniax::ShowSimulatedBenchPanel({}, app.m_instruments.Simulated(), &Frame()),
              nullptr);
    QAction* entry = lab::FindCommand(&Frame(), goniax::ID_SIM_PANEL);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isVisible());
}

}  // namespace
}  // namespace patterndesktop
