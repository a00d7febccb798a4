// The bench program's measuring dialogs driven from the keyboard alone, as the simulated
// program runs them: the serial window opens with the meter's link and the "Banc simulé" panel
// is shown. Each dialog is opened from the menus, used, stopped and closed ten times in a row;
// a key lost on the way fails the round it was sent in.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <set>

#include "bench/dialogs/CAcqSeriesDlg.h"
#include "bench/dialogs/CAcqTimeDlg.h"
#include "bench/dialogs/CBenchSimPanel.h"
#include "bench/dialogs/CEurosmartDlg.h"
#include "bench/document/AcquisitionTable.h"
#include "bench/shell/AcquisitionCommands.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/SerialMonitor.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "shared/ui/dialogs/CLabmasterDlg.h"
#include "shared/ui/shell/InstrumentServices.h"
#include "tests/desktop/ModalDriver.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

using desktop::KeyDoes;
using desktop::RunModal;

constexpr int ROUNDS = 10;

class MeasuringKeys : public BenchDesktopTest {
protected:
    void SetUp() override {
        desktop::DesktopTest::SetUp();
        if (IsSkipped()) return;
        lab::InstrumentChoice choice;
        choice.simulate = true;
        lab::InstrumentSettings settings;
        settings.registryPath = dir.toStdString() + "/driverx.reg";
        const lab::InstrumentSetupResult setup =
            app.m_instruments.Start(choice, settings, lab::SimEnvironment::Bench::Laser);
        ASSERT_TRUE(setup.meterSimulated);
        lab::InstallQtInstrumentServices(app.m_instruments);
        ASSERT_TRUE(app.InitInstance(QString(), {dir + "/recent.ini", true}));
        panel =
            vex::ShowSimulatedBenchPanel({"--simulate"}, app.m_instruments.Simulated(), &Frame());
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(desk.Activate(&Frame()));
        desk.Settle(200);
    }
    void TearDown() override { panel.reset(); }

    // The menus by their mnemonics: "&Labmaster", then to the right "&Carte Eurosmart" and
    // "&Acquisition" ("&Affichage" takes Alt+A first).
    void OpenAcquisitionEntry(const char* key) {
        desk.Key("alt+l");
        ASSERT_TRUE(WaitForMenu("&Labmaster"));
        desk.Key("Right");
        desk.Key("Right");
        ASSERT_TRUE(WaitForMenu("&Acquisition"));
        desk.Key(key);
    }
    int SeriesCount() { return vex::table::SeriesCount(Doc().m_values, Doc().m_rowCapacity, 0); }
    lab::CConRsDlg* SerialWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* serial = qobject_cast<lab::CConRsDlg*>(w); serial && serial->isVisible())
                return serial;
        return nullptr;
    }

    std::unique_ptr<QWidget> panel;
};

// "Acq. P=f(Ilaser)...": Return on "&Acquérir" stores a point (the meter's reading comes within
// a cycle), the focus is back on "&Acquérir" once it is stored, so the next Return stores the
// next one rather than pressing "&Fermer"; Escape closes.
TEST_F(MeasuringKeys, SeriesDialogStoresPointsFromReturnAndClosesFromEscape) {
    for (int round = 1; round <= ROUNDS; ++round) {
        const int before = SeriesCount();
        const bool ran = RunModal<vex::CAcqSeriesDlg>(
            desk, [&] { OpenAcquisitionEntry("p"); },
            [&](vex::CAcqSeriesDlg& dlg) {
                auto* acquire = dlg.Control<QPushButton>(vex::CAcqSeriesDlg::ID_ACQUIRE);
                // The first round waits as a user reading the dialog would.
                desk.Settle(round == 1 ? 2000 : 300);
                // Tab from the series choice to "&Acquérir", as a user reaches it.
                EXPECT_TRUE(KeyDoes(desk, "Tab", [&] { return dlg.focusWidget() == acquire; }))
                    << "round " << round << ": Tab did not reach \"Acquérir\"";
                EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return SeriesCount() == before + 1; }))
                    << "round " << round << ": the first Return stored nothing: " << dlg.m_status;
                EXPECT_TRUE(desk.WaitUntil([&] { return acquire->isEnabled(); }));
                EXPECT_EQ(dlg.focusWidget(), acquire)
                    << "round " << round << ": the focus left \"Acquérir\" for "
                    << (dlg.focusWidget() ? dlg.focusWidget()->objectName().toStdString() : "none");
                if (round == 1) desk.Screenshot(desk.ShotPath("vex-keys-series.png"));
                EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return SeriesCount() == before + 2; }))
                    << "round " << round << ": the second Return stored nothing";
                EXPECT_TRUE(KeyDoes(desk, "Escape", [&] { return !dlg.isVisible(); }))
                    << "round " << round << ": Escape did not close the dialog";
            });
        ASSERT_TRUE(ran) << "round " << round << ": the menu keys did not open the dialog";
        ASSERT_EQ(SeriesCount(), before + 2) << "round " << round;
    }
}

// "Acq. P=f(t)...": Alt+A starts the run, Space on the same button ("&Arrêter") stops it,
// Escape closes.
TEST_F(MeasuringKeys, TimedDialogStartsStopsAndClosesFromTheKeyboard) {
    app.m_acqInterval = 1;
    for (int round = 1; round <= ROUNDS; ++round) {
        const bool ran = RunModal<vex::CAcqTimeDlg>(
            desk, [&] { OpenAcquisitionEntry("a"); },
            [&](vex::CAcqTimeDlg& dlg) {
                desk.Settle(300);
                EXPECT_TRUE(KeyDoes(desk, "alt+a", [&] { return dlg.m_running; }))
                    << "round " << round << ": Alt+A did not start the run";
                EXPECT_TRUE(desk.WaitUntil([&] { return dlg.m_pointIndex >= 1; }, 5000))
                    << "round " << round << ": " << dlg.m_status;
                if (round == 1) desk.Screenshot(desk.ShotPath("vex-keys-timed.png"));
                EXPECT_TRUE(KeyDoes(desk, "space", [&] { return !dlg.m_running; }))
                    << "round " << round << ": Space did not stop the run";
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
            desk,
            [&] {
                desk.Key("alt+l");
                ASSERT_TRUE(WaitForMenu("&Labmaster"));
                desk.Key("c");
            },
            [&](lab::CLabmasterDlg& dlg) {
                desk.Settle(300);
                EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return dlg.m_reading; }))
                    << "round " << round << ": Return did not start reading";
                EXPECT_TRUE(desk.WaitUntil(
                    [&] { return dlg.m_result.find("mW") != std::string::npos; }, 5000))
                    << "round " << round << ": " << dlg.m_result;
                if (round == 1) desk.Screenshot(desk.ShotPath("vex-keys-labmaster.png"));
                EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return !dlg.m_reading; }))
                    << "round " << round << ": Return did not stop reading";
                EXPECT_TRUE(KeyDoes(desk, "Escape", [&] { return !dlg.isVisible(); }))
                    << "round " << round << ": Escape did not close the dialog";
            });
        ASSERT_TRUE(ran) << "round " << round << ": the menu keys did not open the dialog";
    }
}

// "Lecture paramètres carte Eurosmart": Alt+L reads, the focus goes to "&Arrêter" so Space
// stops, then Escape closes.
TEST_F(MeasuringKeys, EurosmartDialogReadsStopsAndClosesFromTheKeyboard) {
    for (int round = 1; round <= ROUNDS; ++round) {
        const bool ran = RunModal<vex::CEurosmartDlg>(
            desk,
            [&] {
                desk.Key("alt+l");
                ASSERT_TRUE(WaitForMenu("&Labmaster"));
                desk.Key("Right");
                ASSERT_TRUE(WaitForMenu("&Carte Eurosmart"));
                desk.Key("Return");
            },
            [&](vex::CEurosmartDlg& dlg) {
                auto* stop = dlg.Control<QPushButton>(vex::CEurosmartDlg::ID_STOP);
                auto* result = dlg.Control<QLabel>(vex::CEurosmartDlg::ID_RESULT);
                desk.Settle(300);
                EXPECT_TRUE(KeyDoes(desk, "alt+l", [&] { return stop->isEnabled(); }))
                    << "round " << round << ": Alt+L did not start reading";
                // A reading replaces the "?" of the opening text.
                EXPECT_TRUE(desk.WaitUntil([&] {
                    return result->text().contains("mA") && !result->text().contains('?');
                })) << "round "
                    << round << ": " << result->text().toStdString();
                if (round == 1) desk.Screenshot(desk.ShotPath("vex-keys-eurosmart.png"));
                EXPECT_TRUE(KeyDoes(desk, "space", [&] { return !stop->isEnabled(); }))
                    << "round " << round << ": Space did not stop reading";
                EXPECT_TRUE(KeyDoes(desk, "Escape", [&] { return !dlg.isVisible(); }))
                    << "round " << round << ": Escape did not close the dialog";
            });
        ASSERT_TRUE(ran) << "round " << round << ": the menu keys did not open the dialog";
    }
}

// With the series dialog open, the "Banc simulé" panel takes clicks and typing: four points at
// four currents set on the panel between keyboard acquisitions, and the serial window can be
// brought to the front meanwhile.
TEST_F(MeasuringKeys, BenchPanelAndSerialWindowStayUsableWhileTheSeriesDialogIsOpen) {
    auto* bench = qobject_cast<vex::CBenchSimPanel*>(panel.get());
    ASSERT_NE(bench, nullptr);
    lab::SimEnvironment& environment = app.m_instruments.Simulated()->Environment();
    const bool ran = RunModal<vex::CAcqSeriesDlg>(
        desk, [&] { OpenAcquisitionEntry("p"); },
        [&](vex::CAcqSeriesDlg& dlg) {
            desk.Settle(300);
            lab::CConRsDlg* serial = SerialWindow();
            ASSERT_NE(serial, nullptr) << "no serial window";
            desk.Click(serial, QPoint(serial->width() / 2, serial->height() / 2));
            EXPECT_TRUE(desk.WaitUntil([&] { return serial->isActiveWindow(); }, 3000))
                << "the serial window is blocked by the dialog";
            QDoubleSpinBox* edit = bench->CurrentEdit();
            auto* status = dlg.Control<QLabel>(vex::CAcqSeriesDlg::ID_STATUS);
            int stored = 0;
            for (int ma : {10, 20, 30, 40}) {
                desk.Click(edit, QPoint(edit->width() / 3, edit->height() / 2));
                EXPECT_TRUE(desk.WaitUntil([&] { return edit->hasFocus(); }, 3000))
                    << "the panel does not take the focus";
                desk.Key("ctrl+a");
                desk.Type(QString::number(ma));
                EXPECT_TRUE(desk.WaitUntil(
                    [&] { return std::abs(environment.LaserCurrentMa() - ma) < 0.01; }, 3000))
                    << "the panel did not set " << ma << " mA";
                if (ma == 40) desk.Screenshot(desk.ShotPath("vex-panel-during-series.png"));
                desk.Click(status, QPoint(status->width() / 2, status->height() / 2));
                EXPECT_TRUE(desk.WaitUntil([&] { return dlg.isActiveWindow(); }, 3000));
                EXPECT_TRUE(KeyDoes(desk, "Return", [&] { return SeriesCount() == stored + 1; }))
                    << "no point at " << ma << " mA: " << dlg.m_status;
                stored = SeriesCount();
            }
            desk.Key("Escape");
        });
    ASSERT_TRUE(ran);
    // Closing sorts the series; the currents read back are those of the panel.
    std::set<int> currents;
    for (int row = 0; row < Doc().m_rowCapacity; ++row)
        if (const float ma = Doc().Cell(row, vex::COL_ILASER1); ma != lab::NO_VALUE)
            currents.insert(static_cast<int>(std::lround(ma / 5.0)) * 5);
    EXPECT_EQ(currents, (std::set<int>{10, 20, 30, 40}));
}

}  // namespace
}  // namespace benchdesktop
