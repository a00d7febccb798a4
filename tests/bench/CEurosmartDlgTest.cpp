/*
 * Drives the laser-diode reading dialog against a simulated card, from opening to closing. The
 * fixture hands the simulated transport to the application; a test then builds a dialog and calls
 * OnInitDialog by hand before using it. Readings are taken by calling OnTimer directly, so no test
 * waits for the real timer. Channel order and averaging are read from the application on opening
 * and written back on closing, which makes the application the state shared by successive dialogs.
 */
#include "bench/dialogs/CEurosmartDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "bench/shell/CVexApp.h"
#include "tests/support/SimCardBench.h"

namespace {

using vex::CEurosmartDlg;

struct EurosmartDlgTest : ::testing::Test {
    // Declared before app so that it is destroyed after it: app is given this object's transport
    // in the constructor.
    labtest::SimCardBench sim;
    vex::CVexApp app;

    EurosmartDlgTest() { app.m_instruments.UseCards(sim.transport); }

    void Check(CEurosmartDlg& dlg, int id) {
        // A fatal assertion in a helper ends the helper alone, so after a missing control the
        // calling test goes on with its old settings and reports further failures.
        auto* radio = dlg.Control<QRadioButton>(id);
        ASSERT_NE(radio, nullptr) << id;
        radio->setChecked(true);
    }
};

TEST_F(EurosmartDlgTest, OpeningShowsThePlaceholderAndTheSettings) {
    app.m_channelOrder = 0;
    app.m_averaging = 4;
    CEurosmartDlg dlg(app);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_result, "Ilaser(mA): ?\nVlaser(V): ?");
    EXPECT_TRUE(dlg.Control(CEurosmartDlg::ID_READ)->isEnabled());
    EXPECT_FALSE(dlg.Control(CEurosmartDlg::ID_STOP)->isEnabled());
    EXPECT_TRUE(dlg.Control<QRadioButton>(CEurosmartDlg::ID_ORDER0)->isChecked());
    EXPECT_TRUE(dlg.Control<QRadioButton>(CEurosmartDlg::ID_AVG128)->isChecked());
}

TEST_F(EurosmartDlgTest, AMissingCardOrDriverDisablesReading) {
    for (bool driver : {true, false}) {
        sim.card.present = false;
        // The card is absent in both rounds, so the round without a driver also proves that the
        // driver error takes precedence over the missing card.
        app.m_instruments.UseCards(driver ? sim.transport : sim.NoDriver());
        CEurosmartDlg dlg(app);
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.m_result,
                  driver ? "Carte Eurosmart non trouvée !" : "Erreur de connexion à Driver X !");
        EXPECT_FALSE(dlg.Control(CEurosmartDlg::ID_READ)->isEnabled());
    }
}

TEST_F(EurosmartDlgTest, ReadingLocksTheSettingsUntilStopped) {
    CEurosmartDlg dlg(app);
    dlg.OnInitDialog();
    dlg.OnRead();
    EXPECT_EQ(dlg.Timers().Interval(CEurosmartDlg::READING_TIMER), 50);
    for (int id : {CEurosmartDlg::ID_READ, CEurosmartDlg::ID_CLOSE, CEurosmartDlg::ID_ORDER0,
                   CEurosmartDlg::ID_ORDER1, 1006, 1007, 1008, 1009, 1010})
        EXPECT_FALSE(dlg.Control(id)->isEnabled()) << id;
    EXPECT_TRUE(dlg.Control(CEurosmartDlg::ID_STOP)->isEnabled());

    dlg.OnStop();
    EXPECT_FALSE(dlg.Timers().IsActive(CEurosmartDlg::READING_TIMER));
    for (int id : {CEurosmartDlg::ID_READ, CEurosmartDlg::ID_CLOSE, CEurosmartDlg::ID_ORDER1, 1010})
        EXPECT_TRUE(dlg.Control(id)->isEnabled()) << id;
    EXPECT_FALSE(dlg.Control(CEurosmartDlg::ID_STOP)->isEnabled());
}

TEST_F(EurosmartDlgTest, EachTickShowsBothChannelsAveragedOverTheChosenCount) {
    // Current sense on channel 1 (code 100), diode voltage on channel 0 (code 600).
    sim.volts = [](int channel) {
        // The expected texts follow from 2.5 mV per code: 600 gives 1.50 V on the diode channel,
        // and 100 gives 0.25 V on the current channel, shown as 25.01 mA.
        return labtest::SimCardBench::CodeVolts(channel == 1 ? 100 : 600);
    };
    app.m_channelOrder = 1;
    CEurosmartDlg dlg(app);
    dlg.OnInitDialog();
    Check(dlg, CEurosmartDlg::ID_AVG128);
    dlg.OnRead();
    // Counting from here leaves out any conversions made while opening the dialog or starting the
    // reading.
    const int before = sim.card.Conversions();
    dlg.OnTimer(CEurosmartDlg::READING_TIMER);
    EXPECT_EQ(sim.card.Conversions() - before, 2 * 128);
    EXPECT_EQ(dlg.m_result, "Ilaser(mA):  25.01\nVlaser(V):   1.50");
    EXPECT_EQ(dlg.Control<QLabel>(CEurosmartDlg::ID_RESULT)->text().toStdString(), dlg.m_result);
}

TEST_F(EurosmartDlgTest, AFailedConversionShowsTheSampleCountAndTheNextTickRetries) {
    CEurosmartDlg dlg(app);
    dlg.OnInitDialog();
    Check(dlg, CEurosmartDlg::ID_AVG128);
    dlg.OnRead();
    sim.card.stuckBusy = true;
    dlg.OnTimer(CEurosmartDlg::READING_TIMER);
    EXPECT_EQ(dlg.m_result, "(128)\nErreur de conversion A/N !");
    sim.card.stuckBusy = false;
    // Both channels return the same code, so the expected values do not depend on the channel
    // order: 400 reads as 1.00 V and as 100.02 mA. OnRead is not called again.
    sim.volts = [](int) { return labtest::SimCardBench::CodeVolts(400); };
    dlg.OnTimer(CEurosmartDlg::READING_TIMER);
    EXPECT_EQ(dlg.m_result, "Ilaser(mA): 100.02\nVlaser(V):   1.00");
}

TEST_F(EurosmartDlgTest, EveryWayOfClosingStoresTheChosenSettings) {
    enum class Way { CloseButton, Escape, WindowClose };
    for (Way way : {Way::CloseButton, Way::Escape, Way::WindowClose}) {
        app.m_channelOrder = 0;
        app.m_averaging = 0;
        CEurosmartDlg dlg(app);
        dlg.OnInitDialog();
        Check(dlg, CEurosmartDlg::ID_ORDER1);
        // Button 1009 is stored as averaging 3, one below the value 4 that selects ID_AVG128 on
        // opening.
        Check(dlg, 1009);
        dlg.show();  // the window's close command reaches only a shown dialog
        if (way == Way::CloseButton) dlg.Control<QPushButton>(CEurosmartDlg::ID_CLOSE)->click();
        if (way == Way::Escape) dlg.reject();
        if (way == Way::WindowClose) dlg.close();
        EXPECT_EQ(app.m_channelOrder, 1);
        EXPECT_EQ(app.m_averaging, 3);
        EXPECT_EQ(dlg.m_card, nullptr);
    }
}

}  // namespace
