// The pattern program's measuring dialogs driven from the keyboard alone on the simulated
// stage, card and meter: each is opened from the menus, used, stopped and closed ten times in a
// row; a key lost on the way fails the round it was sent in.
#include <QLabel>
#include <QPushButton>

#include "pattern/dialogs/CAdCardDlg.h"
#include "pattern/dialogs/CAxisDlg.h"
#include "pattern/dialogs/CScanDlg.h"
#include "pattern/instruments/C832DX.h"
#include "pattern/shell/CVexApp.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/SerialMonitor.h"
#include "shared/ui/dialogs/CLabmasterDlg.h"
#include "shared/ui/shell/InstrumentServices.h"
#include "tests/desktop/ModalDriver.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

using desktop::KeyDoes;
using desktop::RunModal;

constexpr int ROUNDS = 10;

class MeasuringKeys : public PatternDesktopTest {
protected:
    void SetUp() override {
        desktop::DesktopTest::SetUp();
        if (IsSkipped()) return;
        lab::InstrumentChoice choice;
        choice.simulate = true;
        lab::InstrumentSettings settings;
        settings.registryPath = dir.toStdString() + "/driverx.reg";
        app.m_instruments.Start(choice, settings, lab::SimEnvironment::Bench::Pattern);
        lab::InstallQtInstrumentServices(app.m_instruments);
        goniax::CShellApp::Options options;
        options.profilePath = dir + "/recent.ini";
        ASSERT_TRUE(app.InitInstance(QString(), options));
        ASSERT_TRUE(desk.Activate(&Frame()));
        desk.Settle(200);
    }
    // Opens menu `title` with Alt+`letter` (moving `right` menus further on), then its entry.
    void OpenEntry(const char* letter, int right, const char* title, const char* entry) {
        desk.Key(QString("alt+") + letter);
        for (int i = 0; i < right; ++i) {
            ASSERT_TRUE(WaitForAnyMenu());
            desk.Key("Right");
        }
        ASSERT_TRUE(WaitForMenu(QString::fromUtf8(title)));
        desk.Key(entry);
    }
};

// "Diagramme de rayonnement...": Return starts the scan (the default button), Return again
// stops it, Escape closes.
TEST_F(MeasuringKeys, ScanDialogStartsStopsAndClosesFromTheKeyboard) {
    app.m_scanHalfAngle = 10.0f;
    app.m_scanPoints = 5;
    for (int round = 1; round <= ROUNDS; ++round) {
        const bool ran = RunModal<goniax::CScanDlg>(
            desk, [&] { OpenEntry("c", 1, "&Acquisition", "d"); },
            [&](goniax::CScanDlg& dlg) {
                desk.Settle(300);
                EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return dlg.m_running; }))
                    << "round " << round << ": Return did not start the scan";
                desk.Settle(300);
                if (round == 1) desk.Screenshot(desk.ShotPath("goniax-keys-scan.png"));
                EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return !dlg.m_running; }))
                    << "round " << round << ": Return did not stop the scan";
                EXPECT_TRUE(KeyDoes(desk, "Escape", [&] { return !dlg.isVisible(); }))
                    << "round " << round << ": Escape did not close the dialog";
            });
        ASSERT_TRUE(ran) << "round " << round << ": the menu keys did not open the dialog";
    }
}

// "Connexion du Labmaster": Return reads ("&Lire" is the default button; Alt+L goes to the
// "&Labmaster" choice first), Return on "&Arrêter" stops, Escape closes.
TEST_F(MeasuringKeys, LabmasterDialogReadsStopsAndClosesFromTheKeyboard) {
    for (int round = 1; round <= ROUNDS; ++round) {
        const bool ran = RunModal<lab::CLabmasterDlg>(
            desk, [&] { OpenEntry("l", 0, "&Labmaster", "c"); },
            [&](lab::CLabmasterDlg& dlg) {
                desk.Settle(300);
                EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return dlg.m_reading; }))
                    << "round " << round << ": Return did not start reading";
                EXPECT_TRUE(desk.WaitUntil(
                    [&] { return dlg.m_result.find("mW") != std::string::npos; }, 5000))
                    << "round " << round << ": " << dlg.m_result;
                if (round == 1) desk.Screenshot(desk.ShotPath("goniax-keys-labmaster.png"));
                EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return !dlg.m_reading; }))
                    << "round " << round << ": Return did not stop reading";
                EXPECT_TRUE(KeyDoes(desk, "Escape", [&] { return !dlg.isVisible(); }))
                    << "round " << round << ": Escape did not close the dialog";
            });
        ASSERT_TRUE(ran) << "round " << round << ": the menu keys did not open the dialog";
    }
}

// "Carte analogique/numérique": Alt+L reads, Space on "&Arrêter" stops, Escape closes.
TEST_F(MeasuringKeys, AdCardDialogReadsStopsAndClosesFromTheKeyboard) {
    for (int round = 1; round <= ROUNDS; ++round) {
        const bool ran = RunModal<goniax::CAdCardDlg>(
            desk, [&] { OpenEntry("c", 0, "&Carte A/N", "p"); },
            [&](goniax::CAdCardDlg& dlg) {
                desk.Settle(300);
                EXPECT_TRUE(KeyDoes(desk, "alt+l", [&] { return dlg.m_reading; }))
                    << "round " << round << ": Alt+L did not start reading";
                EXPECT_TRUE(desk.WaitUntil([&] { return dlg.m_result.rfind("U[", 0) == 0; }))
                    << "round " << round << ": " << dlg.m_result;
                if (round == 1) desk.Screenshot(desk.ShotPath("goniax-keys-adcard.png"));
                EXPECT_TRUE(KeyDoes(desk, "space", [&] { return !dlg.m_reading; }))
                    << "round " << round << ": Space did not stop reading";
                EXPECT_TRUE(KeyDoes(desk, "Escape", [&] { return !dlg.isVisible(); }))
                    << "round " << round << ": Escape did not close the dialog";
            });
        ASSERT_TRUE(ran) << "round " << round << ": the menu keys did not open the dialog";
    }
}

// "Déplacement manuel de l'axe motorisé": Alt+- starts a jog and hands the keys to "&STOP",
// Space stops it and the keys go back to "Alpha&-", Escape closes.
TEST_F(MeasuringKeys, AxisDialogJogsStopsAndClosesFromTheKeyboard) {
    app.m_axisSpeed = goniax::MIN_AXIS_SPEED;
    for (int round = 1; round <= ROUNDS; ++round) {
        const bool ran = RunModal<goniax::CAxisDlg>(
            desk, [&] { OpenEntry("p", 0, "&Platine de rotation", "d"); },
            [&](goniax::CAxisDlg& dlg) {
                auto* minus = dlg.Control<QPushButton>(113);
                auto* stop = dlg.Control<QPushButton>(107);
                desk.Settle(300);
                EXPECT_TRUE(KeyDoes(desk, "alt+minus",
                                    [&] {
                                        return dlg.m_mode != goniax::CAxisDlg::IDLE &&
                                               dlg.focusWidget() == stop;
                                    }))
                    << "round " << round << ": Alt+- did not start a jog with the keys on STOP";
                if (round == 1) desk.Screenshot(desk.ShotPath("goniax-keys-axis.png"));
                EXPECT_TRUE(
                    KeyDoes(desk, "space", [&] { return dlg.m_mode == goniax::CAxisDlg::IDLE; }))
                    << "round " << round << ": Space did not stop the jog";
                EXPECT_TRUE(desk.WaitUntil([&] { return dlg.focusWidget() == minus; }, 2000))
                    << "round " << round << ": the keys did not come back to Alpha-";
                EXPECT_TRUE(KeyDoes(desk, "Escape", [&] { return !dlg.isVisible(); }))
                    << "round " << round << ": Escape did not close the dialog";
            });
        ASSERT_TRUE(ran) << "round " << round << ": the menu keys did not open the dialog";
    }
}

}  // namespace
}  // namespace patterndesktop
