/*
 * Runs the converter dialog by calling its handlers directly and reading its controls back by
 * numeric id. OnInitDialog has to come first; OnRead then switches the reading on or off,
 * OnTimer(1) stands for one timer tick, and the user's choices are looked up in the app after
 * OnCancel. The fixture feeds a simulated card from the inputs array, while the last test gives
 * the app a driver with an empty registry.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "pattern/dialogs/CAdCardDlg.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/Clock.h"
#include "shared/instruments/PortBus.h"
#include "shared/instruments/PortDriver.h"
#include "shared/instruments/RegistryStore.h"
#include "shared/instruments/sim/SimWorld.h"
#include "tests/support/RecordingBus.h"

namespace {

using goniax::CAdCardDlg;

class AdCardTest : public ::testing::Test {
protected:
    AdCardTest() {
        // The lambda looks the voltage up at the moment of conversion, so a test can change inputs
        // between two ticks without reopening the dialog.
        world.Eurosmart().source = [this](int channel) { return inputs[channel]; };
        app.m_instruments.UseCards({{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}});
    }
    std::unique_ptr<CAdCardDlg> Open() {
        auto dlg = std::make_unique<CAdCardDlg>(app);
        dlg->OnInitDialog();
        return dlg;
    }
    static void Pick(CAdCardDlg& dlg, int list, int index) {
        auto* combo = dlg.Control<QComboBox>(list);
        // setCurrentIndex does not emit activated, which Qt keeps for user choices, so the signal
        // is emitted by hand on the next line.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static void Type(CAdCardDlg& dlg, int list, const char* text) {
        QLineEdit* edit = dlg.Control<QComboBox>(list)->lineEdit();
        // Real key events make the line edit report an edit by the user; setText would not emit
        // textEdited. The old text is deleted first so the new characters do not join it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    QString Result(CAdCardDlg& dlg) { return dlg.Control<QLabel>(1001)->text(); }

    double inputs[8] = {};
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};
    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
    goniax::CVexApp app;
};

TEST_F(AdCardTest, OpeningFillsTheListsFromTheSettings) {
    app.m_adChannel = 3;
    app.m_adAvgCount = 100;
    app.m_adBipolar = 1;
    auto dlg = Open();
    auto* channel = dlg->Control<QComboBox>(1006);
    auto* average = dlg->Control<QComboBox>(1007);
    ASSERT_EQ(channel->count(), 8);
    EXPECT_EQ(channel->itemText(7), "Voie 7");
    EXPECT_EQ(channel->currentText(), "Voie 3");
    EXPECT_EQ(average->count(), 6);
    EXPECT_EQ(average->itemText(5), "1024");
    EXPECT_EQ(average->currentText(), "100");
    EXPECT_TRUE(dlg->Control<QRadioButton>(1005)->isChecked());
    EXPECT_EQ(Result(*dlg), "");
}

TEST_F(AdCardTest, AveragingFromTheListOrTyped) {
    struct Case {
        int pick;  // list position, or -1 to type
        const char* typed;
        int16_t count;
        int16_t index;
    };
    // A typed count need not be in the list: 2048 is taken although the list ends at 1024. Typed
    // 1, 3000 and abc leave the 64 restored by the previous round, yet 1 is accepted when picked
    // from the list. Typing leaves the index at 3 in each case.
    for (const Case c : {Case{4, "", 256, 4}, Case{0, "", 1, 0}, Case{-1, "100", 100, 3},
                         Case{-1, "2048", 2048, 3}, Case{-1, "2", 2, 3}, Case{-1, "1", 64, 3},
                         Case{-1, "3000", 64, 3}, Case{-1, "abc", 64, 3}}) {
        auto dlg = Open();
        if (c.pick >= 0)
            Pick(*dlg, 1007, c.pick);
        else
            Type(*dlg, 1007, c.typed);
        dlg->OnCancel();
        EXPECT_EQ(app.m_adAvgCount, c.count) << c.pick << c.typed;
        EXPECT_EQ(app.m_adAvgIndex, c.index) << c.pick << c.typed;
        app.m_adAvgCount = 64;
        app.m_adAvgIndex = 3;
    }
}

TEST_F(AdCardTest, ReadingShowsChannelCountAndVolts) {
    inputs[5] = 2.5;
    auto dlg = Open();
    Pick(*dlg, 1006, 5);
    // The first OnRead starts the reading and locks the other controls; the second one below stops
    // it and unlocks them.
    dlg->OnRead();
    EXPECT_EQ(dlg->Control<QPushButton>(3)->text(), QString::fromUtf8("&Arrêter"));
    EXPECT_EQ(dlg->Timers().Interval(1), 50);
    for (int id : {2, 1004, 1005, 1006, 1007}) EXPECT_FALSE(dlg->Control(id)->isEnabled()) << id;
    dlg->OnTimer(1);
    EXPECT_EQ(Result(*dlg), "U[5][64](V): 2.501");  // 2.5 V is code 1000
    dlg->OnRead();
    EXPECT_FALSE(dlg->Timers().IsActive(1));
    EXPECT_EQ(dlg->Control<QPushButton>(3)->text(), "&Lire");
    EXPECT_TRUE(dlg->Control(1006)->isEnabled());
    dlg->OnCancel();
    EXPECT_EQ(app.m_adChannel, 5);
    EXPECT_EQ(dlg->Card(), nullptr);
}

TEST_F(AdCardTest, BipolarRangeReadsNegativeInputs) {
    inputs[0] = -1.0;
    auto dlg = Open();
    dlg->Control<QRadioButton>(1005)->setChecked(true);
    dlg->OnRead();
    dlg->OnTimer(1);
    EXPECT_EQ(Result(*dlg), "U[0][64](V): -0.999");
    // The next tick must convert again rather than repeat the last value. Zero volts shows as
    // -0.001 because the bipolar code nearest to it does not convert back to exactly zero.
    inputs[0] = 0.0;
    dlg->OnTimer(1);
    EXPECT_EQ(Result(*dlg), "U[0][64](V): -0.001");
    dlg->OnCancel();
    EXPECT_EQ(app.m_adBipolar, 1);
}

TEST_F(AdCardTest, MissingCardShowsNoReading) {
    world.Eurosmart().present = false;
    auto dlg = Open();
    // The reading starts even without a card; its absence is reported by the tick, in the result
    // label.
    dlg->OnRead();
    dlg->OnTimer(1);
    EXPECT_EQ(Result(*dlg), QString::fromUtf8("U: ? (Carte non trouvée !)"));
}

TEST(AdCardDevice, NoDriverXDeviceDisablesReading) {
    lab::RegistryStore registry;
    labtest::RecordingBus bus;
    lab::PortDriver driver(registry, bus);
    goniax::CVexApp app;
    // The registry holds no keys, so the connection fails. The empty message handler swallows the
    // driver's report, and the dialog must show the failure itself.
    app.m_instruments.UseCards(
        {{lab::BusKind::Device, nullptr, &driver, &registry}, [](const std::string&) {}});
    CAdCardDlg dlg(app);
    dlg.OnInitDialog();
    EXPECT_FALSE(dlg.Control(3)->isEnabled());
    EXPECT_EQ(dlg.Control<QLabel>(1001)->text(),
              QString::fromUtf8("Erreur de connexion à DriverX !"));
}

}  // namespace
