#include "bench/CAcqSeriesDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "bench/CVexApp.h"
#include "bench/CVexDoc.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CLabmasterLink.h"
#include "tests/support/SimMeterBench.h"

namespace {

using lab::NO_VALUE;
using vex::CAcqSeriesDlg;

struct AcqSeriesDlgTest : ::testing::Test {
    labtest::SimMeterBench sim;
    vex::CVexApp app;
    std::unique_ptr<vex::CVexDoc> doc = vex::CVexDoc::NewDocument(app);

    AcqSeriesDlgTest() { app.m_cardTransport = sim.transport; }
    void SetUp() override { ASSERT_TRUE(sim.opened); }

    // One query of the dialog's cycle answered with the given power.
    void Look(CAcqSeriesDlg& dlg, double watts) {
        sim.watts = watts;
        dlg.OnTimer(1);
        sim.Deliver(*dlg.m_link);
        dlg.OnTimer(2);
    }
    // Sets the simulated supply so the card reads the given current (mA) and voltage (V).
    void Supply(double ma, double volts) {
        sim.volts = [ma, volts](int channel) { return channel == 1 ? ma / 100.0 : volts; };
    }
    void Acquire(CAcqSeriesDlg& dlg, double ma, double volts, double watts) {
        Supply(ma, volts);
        Look(dlg, watts);
        dlg.OnAcquire();
    }
    void ChooseSeries(CAcqSeriesDlg& dlg, int series) {
        dlg.Control<QRadioButton>(CAcqSeriesDlg::ID_SERIES1 + series)->setChecked(true);
        dlg.OnSeriesButton();
    }
};

TEST_F(AcqSeriesDlgTest, OpeningStartsPollingAndShowsTheCardState) {
    doc->m_graphType = 3;
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_status,
              "Pour chaque température, choisir une autre série.\n"
              "Cliquer sur Acquérir pour prendre UNE mesure.");
    EXPECT_TRUE(dlg.Control(CAcqSeriesDlg::ID_ACQUIRE)->isEnabled());
    EXPECT_FALSE(dlg.Control(CAcqSeriesDlg::ID_CLEAR_SERIES)->isEnabled());
    EXPECT_EQ(dlg.Timers().Interval(1), 100);
    EXPECT_EQ(doc->m_graphType, 0);
    EXPECT_EQ(dlg.m_power, NO_VALUE);
}

TEST_F(AcqSeriesDlgTest, AMissingCardOrDriverDisablesAcquiring) {
    for (bool driver : {true, false}) {
        sim.card.present = false;
        // Without a card bus the card goes through DriverX, which this process does not have.
        app.m_cardTransport = driver ? sim.transport : sim.NoDriver();
        CAcqSeriesDlg dlg(app);
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.m_status,
                  driver ? "Carte Eurosmart non trouvée !" : "Erreur de connexion à Driver X !");
        EXPECT_FALSE(dlg.Control(CAcqSeriesDlg::ID_ACQUIRE)->isEnabled());
        EXPECT_EQ(dlg.Timers().Interval(1), 100) << "the meter is polled all the same";
        dlg.OnCancel();
    }
    EXPECT_EQ(sim.messages.size(), 1u) << "DriverX's own message comes first";
}

TEST_F(AcqSeriesDlgTest, PowerIsAcceptedUpToThirtyMilliwattsInclusive) {
    struct Case {
        double watts;
        float stored;
    };
    for (const Case c : {Case{0.03, 30.0f}, Case{0.03001, NO_VALUE}, Case{-0.001, NO_VALUE}}) {
        auto fresh = vex::CVexDoc::NewDocument(app);
        CAcqSeriesDlg dlg(app);
        dlg.OnInitDialog();
        Acquire(dlg, 20.0, 1.2, c.watts);
        if (c.stored == NO_VALUE) {
            EXPECT_EQ(dlg.m_status, "Erreur de lecture Labmaster !") << c.watts;
            EXPECT_EQ(fresh->Cell(0, 2), NO_VALUE);
            EXPECT_EQ(fresh->Cell(0, 0), NO_VALUE);
            EXPECT_EQ(dlg.Timers().Interval(2), 200) << "the cycle keeps looking";
        } else {
            EXPECT_FLOAT_EQ(fresh->Cell(0, 2), c.stored) << c.watts;
        }
        dlg.OnCancel();
    }
}

TEST_F(AcqSeriesDlgTest, NoReadingOrAnOutOfRangeOneBlocksAcquiringUntilAGoodReading) {
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    Supply(20.0, 1.2);
    sim.meter.SetMode(lab::SimPowerMeter::Mode::Silent);
    dlg.OnTimer(1);
    sim.Deliver(*dlg.m_link);
    for (int look = 0; look < 11; ++look) dlg.OnTimer(2);
    EXPECT_EQ(dlg.m_power, NO_VALUE);
    dlg.OnAcquire();
    EXPECT_EQ(dlg.m_status, "Erreur de lecture Labmaster !");
    sim.meter.SetMode(lab::SimPowerMeter::Mode::Normal);
    Look(dlg, 0.03001);
    dlg.OnAcquire();
    EXPECT_EQ(dlg.m_status, "Erreur de lecture Labmaster !");
    EXPECT_EQ(doc->Cell(0, 0), NO_VALUE);
    Look(dlg, 0.025);
    dlg.OnAcquire();
    EXPECT_FLOAT_EQ(doc->Cell(0, 2), 25.0f);
    EXPECT_EQ(dlg.m_status.substr(0, dlg.m_status.find('\n')), "Série 1: 0/50");
}

TEST_F(AcqSeriesDlgTest, AnOutOfRangeLookReplacesAnEarlierGoodPower) {
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    Look(dlg, 0.01);
    EXPECT_FLOAT_EQ(dlg.m_power, 10.0f);
    Look(dlg, 0.05);
    EXPECT_EQ(dlg.m_power, NO_VALUE);
    dlg.OnAcquire();
    EXPECT_EQ(dlg.m_status, "Erreur de lecture Labmaster !");
}

TEST_F(AcqSeriesDlgTest, EachReadingAveragesTheConfiguredConversionsOnTheChosenChannels) {
    app.m_averaging = 2;
    app.m_channelOrder = 1;
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    Supply(25.0, 1.5);
    Look(dlg, 0.002);
    const int before = sim.card.Conversions();
    dlg.OnAcquire();
    EXPECT_EQ(sim.card.Conversions() - before, 2 * 32);
    EXPECT_NEAR(doc->Cell(0, 0), 25.0f, 0.2f);   // channel 1, x 100
    EXPECT_NEAR(doc->Cell(0, 1), 1.5f, 0.003f);  // channel 0
    EXPECT_FLOAT_EQ(doc->Cell(0, 2), 2.0f);
}

TEST_F(AcqSeriesDlgTest, ChannelOrderZeroReadsTheCurrentOnChannelZero) {
    app.m_channelOrder = 0;
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    Acquire(dlg, 25.0, 1.5, 0.002);  // channel 1 carries 0.25 V, channel 0 1.5 V
    EXPECT_NEAR(doc->Cell(0, 0), 150.0f, 0.2f);
    EXPECT_NEAR(doc->Cell(0, 1), 0.25f, 0.003f);
}

TEST_F(AcqSeriesDlgTest, FirstPointOfANewDocumentIsReportedAsRowZeroOfFifty) {
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    Supply(12.0, 1.1);
    Look(dlg, 0.00238);
    dlg.OnAcquire();
    const std::string first = dlg.m_status.substr(0, dlg.m_status.find('\n'));
    EXPECT_EQ(first, "Série 1: 0/50");
    EXPECT_NE(dlg.m_status.find("\nP(mW) : 2.380e+000"), std::string::npos) << dlg.m_status;
    EXPECT_EQ(dlg.Control<QLabel>(CAcqSeriesDlg::ID_STATUS)->text().toStdString(), dlg.m_status);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(AcqSeriesDlgTest, ClosingSortsEverySeriesByCurrent) {
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    ChooseSeries(dlg, 2);
    Acquire(dlg, 12.0, 1.2, 0.012);
    Acquire(dlg, 8.0, 0.8, 0.008);
    Acquire(dlg, 10.0, 1.0, 0.010);
    doc->Cell(0, 9) = 3.0f;  // a timed point sharing row 0 stays where it is
    dlg.OnCancel();

    const float expected[3][3] = {{8.0f, 0.8f, 8.0f}, {10.0f, 1.0f, 10.0f}, {12.0f, 1.2f, 12.0f}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_NEAR(doc->Cell(row, 6), expected[row][0], 0.2f) << row;
        EXPECT_NEAR(doc->Cell(row, 7), expected[row][1], 0.003f) << row;
        EXPECT_FLOAT_EQ(doc->Cell(row, 8), expected[row][2]) << row;
    }
    EXPECT_EQ(doc->Cell(3, 6), NO_VALUE);
    EXPECT_EQ(doc->Cell(0, 9), 3.0f);
    EXPECT_EQ(doc->m_curve, 2);
    EXPECT_EQ(dlg.m_status, "Classement série 3");
    EXPECT_EQ(dlg.m_link, nullptr);
    EXPECT_EQ(dlg.m_card, nullptr);
    EXPECT_FALSE(dlg.Timers().IsActive(1));
    EXPECT_FALSE(dlg.Timers().IsActive(2));
}

TEST_F(AcqSeriesDlgTest, ANewPointFillsAGapInsteadOfOverwritingAPoint) {
    for (int row : {0, 2}) {
        doc->Cell(row, 0) = float(row + 1);
        doc->Cell(row, 1) = 1.0f;
        doc->Cell(row, 2) = 1.0f;
    }
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    Acquire(dlg, 50.0, 1.7, 0.004);
    EXPECT_EQ(doc->Cell(2, 0), 3.0f) << "row count(series) keeps its point";
    EXPECT_NEAR(doc->Cell(1, 0), 50.0f, 0.2f);
    EXPECT_EQ(dlg.m_status.substr(0, dlg.m_status.find('\n')), "Série 1: 1/50");
}

TEST_F(AcqSeriesDlgTest, AFitCurveNumberSelectsTheFirstSeriesAndOnlySeriesColumnsChange) {
    doc->m_curve = 5;
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_series, 0);
    EXPECT_TRUE(dlg.Control<QRadioButton>(CAcqSeriesDlg::ID_SERIES1)->isChecked());
    Acquire(dlg, 30.0, 1.4, 0.003);
    dlg.OnCancel();
    EXPECT_NEAR(doc->Cell(0, 0), 30.0f, 0.2f);
    for (int row = 0; row < 50; ++row)
        for (int col = 3; col < 12; ++col) EXPECT_EQ(doc->Cell(row, col), NO_VALUE);
    EXPECT_EQ(doc->m_curve, 0);
}

TEST_F(AcqSeriesDlgTest, AFullSeriesStoresNothingMore) {
    for (int row = 0; row < 50; ++row) doc->Cell(row, 3) = float(row);
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    ChooseSeries(dlg, 1);
    Acquire(dlg, 99.0, 1.0, 0.003);
    EXPECT_EQ(dlg.m_status, "Acq. terminées pour cette série !");
    for (int row = 0; row < 50; ++row) EXPECT_EQ(doc->Cell(row, 3), float(row));
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(AcqSeriesDlgTest, AFailingCardStoresNothingButMarksTheDocument) {
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    Look(dlg, 0.003);
    sim.card.stuckBusy = true;
    dlg.OnAcquire();
    EXPECT_EQ(dlg.m_status, "Erreur de lecture carte Eurosmart !");
    EXPECT_EQ(doc->Cell(0, 0), NO_VALUE);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(AcqSeriesDlgTest, ClearingASeriesAndSwitchingSeries) {
    doc->Cell(4, 3) = 7.0f;
    doc->Cell(4, 0) = 5.0f;
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    ChooseSeries(dlg, 1);
    EXPECT_EQ(dlg.m_status, "Nb. de mesures dans la série: 1");
    EXPECT_TRUE(dlg.Control(CAcqSeriesDlg::ID_CLEAR_SERIES)->isEnabled());

    dlg.OnClearSeries();
    EXPECT_EQ(dlg.m_status, "Série 2 initialisée !");
    EXPECT_EQ(doc->Cell(4, 3), NO_VALUE);
    EXPECT_EQ(doc->Cell(4, 0), 5.0f);
    EXPECT_FALSE(dlg.Control(CAcqSeriesDlg::ID_CLEAR_SERIES)->isEnabled());

    Acquire(dlg, 20.0, 1.2, 0.003);
    EXPECT_FALSE(dlg.Control(CAcqSeriesDlg::ID_CLEAR_SERIES)->isEnabled())
        << "stays disabled until a series button is clicked";
    ChooseSeries(dlg, 1);
    EXPECT_TRUE(dlg.Control(CAcqSeriesDlg::ID_CLEAR_SERIES)->isEnabled());
}

}  // namespace
