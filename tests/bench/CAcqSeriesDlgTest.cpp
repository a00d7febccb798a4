/*
 * Drives the series acquisition dialog by hand against a simulated card and power meter and checks
 * what it stores, shows and releases. A click reads current and voltage from the card first, then
 * leaves the point pending until the meter answers a query made after the click. The tests stand
 * in for the event loop: they call OnTimer themselves, with 1 to send a query and 2 to look for
 * the reply, and call Deliver between them to move the bytes. The dialog writes to the
 * application's current document, so a test that creates another one checks that one instead of
 * the fixture's.
 */
#include "bench/dialogs/CAcqSeriesDlg.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/CVexView.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CLabmasterLink.h"
#include "tests/support/SimMeterBench.h"

namespace {

using lab::NO_VALUE;
using vex::CAcqSeriesDlg;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Only a reference is kept, so the counter variable must outlive this object.
    explicit PaintCounter(int& paints) : m_paints(paints) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++m_paints;
        // Returning false lets the event go on to the widget, which still paints itself as usual.
        return false;
    }

private:
    int& m_paints;
};

// The members are built in this order because the document needs the application, and they are
// destroyed in reverse. Equip then connects the simulated instruments to the application before a
// test creates its dialog.
struct AcqSeriesDlgTest : ::testing::Test {
    labtest::SimMeterBench sim;
    vex::CVexApp app;
    std::unique_ptr<vex::CVexDoc> doc = vex::CVexDoc::NewDocument(app);

    AcqSeriesDlgTest() { sim.Equip(app.m_instruments); }
    // The check sits here and not in the constructor because a fatal assertion in SetUp keeps the
    // test body from running.
    void SetUp() override { ASSERT_TRUE(sim.opened); }

    // One query of the dialog's cycle answered with the given power.
    void Look(CAcqSeriesDlg& dlg, double watts) {
        // The power is set before the exchange because the meter answers with the value it has
        // when Deliver serves it.
        sim.watts = watts;
        dlg.OnTimer(1);
        sim.Deliver(*dlg.m_link);
        dlg.OnTimer(2);
    }
    // Sets the simulated supply so the card reads the given current (mA) and voltage (V).
    void Supply(double ma, double volts) {
        // The dialog multiplies the current channel by 100, so 25 mA is supplied as 0.25 V on
        // channel 1. The values are captured by copy because the card calls this function long
        // after Supply has returned.
        sim.volts = [ma, volts](int channel) { return channel == 1 ? ma / 100.0 : volts; };
    }
    // The meter answers the query of a click with the given power; the cycle then looks until
    // it settles, at most one whole cycle.
    void Answer(CAcqSeriesDlg& dlg, double watts) {
        sim.watts = watts;
        sim.Deliver(*dlg.m_link);
        // The loop ends as soon as the cycle stops its look timer. The limit of 11 is the number
        // of attempts in a full cycle, so a cycle that never settled could not hang the test.
        for (int look = 0; look < 11 && dlg.Timers().IsActive(2); ++look) dlg.OnTimer(2);
    }
    // A click, the meter answering it with the given power.
    void Acquire(CAcqSeriesDlg& dlg, double ma, double volts, double watts) {
        Supply(ma, volts);
        dlg.OnAcquire();
        // When the card fails, the click ends at once and no point is pending, so there is no
        // reply to deliver.
        if (dlg.PointPending()) Answer(dlg, watts);
    }
    void ChooseSeries(CAcqSeriesDlg& dlg, int series) {
        // The series number starts at 0, so 2 checks the third button. Checking a button from code
        // does not emit Qt's clicked signal, so the handler is called explicitly, after the check
        // so that it finds the new choice.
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
    // The graph type was set to 3 above. Opening the dialog brings the document back to graph 0.
    EXPECT_EQ(doc->m_graphType, 0);
    EXPECT_EQ(dlg.m_power, NO_VALUE);
}

TEST_F(AcqSeriesDlgTest, AMissingCardOrDriverDisablesAcquiring) {
    // The card is absent in both passes, but the second also lacks the driver, which must be
    // reported instead of the missing card. The loop equips the application before it creates each
    // dialog.
    for (bool driver : {true, false}) {
        sim.card.present = false;
        // Without a card bus the card goes through DriverX, which this process does not have.
        sim.Equip(app.m_instruments, driver ? sim.transport : sim.NoDriver());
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
    // The meter reports watts and the table holds milliwatts: 0.03 W is stored as 30, while
    // 0.03001 W, or 30.01 mW, is just over the limit and a negative power is below the range.
    for (const Case c : {Case{0.03, 30.0f}, Case{0.03001, NO_VALUE}, Case{-0.001, NO_VALUE}}) {
        auto fresh = vex::CVexDoc::NewDocument(app);
        CAcqSeriesDlg dlg(app);
        dlg.OnInitDialog();
        Acquire(dlg, 20.0, 1.2, c.watts);
        if (c.stored == NO_VALUE) {
            EXPECT_EQ(dlg.m_status, "Erreur de lecture Labmaster !") << c.watts;
            EXPECT_EQ(fresh->Cell(0, 2), NO_VALUE);
            // The current was already read from the card when the power was refused. It must not
            // be left in the table alone, because a point is stored whole or not at all.
            EXPECT_EQ(fresh->Cell(0, 0), NO_VALUE);
            EXPECT_EQ(dlg.Cycle().Attempts(), 11) << "a whole cycle was given to the point";
            EXPECT_TRUE(dlg.Control(CAcqSeriesDlg::ID_ACQUIRE)->isEnabled());
        } else {
            EXPECT_FLOAT_EQ(fresh->Cell(0, 2), c.stored) << c.watts;
        }
        dlg.OnCancel();
    }
}

TEST_F(AcqSeriesDlgTest, APointWaitsForThePowerMeasuredAfterTheClick) {
    enum class Then { Normal, Overrange, Garbage, Silent, HangUp };
    struct Case {
        Then then;
        float stored;
    };
    for (const Case c :
         {Case{Then::Normal, 20.0f}, Case{Then::Overrange, NO_VALUE}, Case{Then::Garbage, NO_VALUE},
          Case{Then::Silent, NO_VALUE}, Case{Then::HangUp, NO_VALUE}}) {
        // Each case gets its own bench, since a hung-up or silent meter would otherwise carry over
        // into the next one.
        labtest::SimMeterBench bench;
        ASSERT_TRUE(bench.opened);
        bench.Equip(app.m_instruments);
        auto fresh = vex::CVexDoc::NewDocument(app);
        CAcqSeriesDlg dlg(app);
        dlg.OnInitDialog();
        // The meter's latest reading before the click: 10 mW.
        bench.watts = 0.010;
        // This leaves a valid 10 mW in the dialog before the click. A point that reused it would
        // store 10, which none of the cases expects: they want 20 or an empty cell.
        dlg.OnTimer(1);
        bench.Deliver(*dlg.m_link);
        dlg.OnTimer(2);
        ASSERT_FLOAT_EQ(dlg.m_power, 10.0f);

        // The current channel gives 0.20 V, which is 20 mA after the factor of 100.
        bench.volts = [](int channel) { return channel == 1 ? 0.20 : 1.2; };
        switch (c.then) {
            case Then::Normal:
                bench.watts = 0.020;
                break;
            case Then::Overrange:
                bench.watts = 9.999e99;
                break;
            case Then::Garbage:
                bench.meter.SetMode(lab::SimPowerMeter::Mode::Garbage);
                break;
            case Then::Silent:
                bench.meter.SetMode(lab::SimPowerMeter::Mode::Silent);
                break;
            case Then::HangUp:
                bench.meter.HangUp();
                break;
        }
        dlg.OnAcquire();
        EXPECT_EQ(fresh->Cell(0, 2), NO_VALUE) << int(c.then) << ": nothing before the reply";
        // The meter is served only if the click left a point waiting. Either way the point must be
        // settled after one cycle, with the button enabled again.
        if (dlg.PointPending()) {
            EXPECT_FALSE(dlg.Control(CAcqSeriesDlg::ID_ACQUIRE)->isEnabled());
            bench.Deliver(*dlg.m_link);
            for (int look = 0; look < 11 && dlg.Timers().IsActive(2); ++look) dlg.OnTimer(2);
        }
        EXPECT_FALSE(dlg.PointPending()) << int(c.then) << ": at most one cycle";
        EXPECT_EQ(fresh->Cell(0, 2), c.stored) << int(c.then);
        if (c.stored == NO_VALUE) {
            EXPECT_EQ(dlg.m_status, "Erreur de lecture Labmaster !") << int(c.then);
            EXPECT_EQ(fresh->Cell(0, 0), NO_VALUE) << int(c.then);
        } else {
            EXPECT_NEAR(fresh->Cell(0, 0), 20.0f, 0.2f);
            EXPECT_EQ(dlg.m_status.substr(0, dlg.m_status.find('\n')), "Série 1: 0/50");
        }
        // The document counts as modified even in the cases where no point was stored.
        EXPECT_TRUE(fresh->IsModified());
        EXPECT_TRUE(dlg.Control(CAcqSeriesDlg::ID_ACQUIRE)->isEnabled());
        dlg.OnCancel();
    }
}

TEST_F(AcqSeriesDlgTest, EachStoredPointRedrawsTheDocumentsViews) {
    QWidget frame;
    // The view is declared after its parent frame so that it is destroyed first. In the other
    // order the frame would try to delete a child that lives on the stack.
    vex::CVexView view(doc.get(), app, &frame);
    frame.resize(200, 100);
    view.resize(200, 100);
    frame.show();
    // The paints caused by showing the window are handled here, before the counter is installed.
    QCoreApplication::processEvents();
    doc->m_window.m_pFrame = &frame;
    int paints = 0;
    PaintCounter counter(paints);
    view.installEventFilter(&counter);
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    for (int point = 1; point <= 3; ++point) {
        const int before = paints;
        Acquire(dlg, 10.0 * point, 1.0, 0.001 * point);
        // Qt queues repaints, so they reach the view only when events are processed. Without this
        // call the count would not move.
        QCoreApplication::processEvents();
        EXPECT_GT(paints, before) << "the view is drawn again with each point, dialog open";
    }
    const int drawn = paints;
    Supply(40.0, 1.0);
    dlg.OnAcquire();
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, drawn) << "nothing is drawn while the point waits for its power";
    dlg.OnCancel();
    // The document belongs to the fixture and outlives the local frame, so the pointer is cleared
    // before the frame is destroyed.
    doc->m_window.m_pFrame = nullptr;
}

TEST_F(AcqSeriesDlgTest, EachReadingAveragesTheConfiguredConversionsOnTheChosenChannels) {
    app.m_averaging = 2;
    app.m_channelOrder = 1;
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    // The count is taken after the dialog has opened, so conversions made while opening are left
    // out. One point then takes 64.
    const int before = sim.card.Conversions();
    Acquire(dlg, 25.0, 1.5, 0.002);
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
    // With the order swapped, the 1.5 V on channel 0 is read as the current and becomes 150 mA,
    // while the 0.25 V on channel 1 is stored as the voltage. The factor of 100 follows the
    // quantity, not the channel.
    EXPECT_NEAR(doc->Cell(0, 0), 150.0f, 0.2f);
    EXPECT_NEAR(doc->Cell(0, 1), 0.25f, 0.003f);
}

TEST_F(AcqSeriesDlgTest, FirstPointOfANewDocumentIsReportedAsRowZeroOfFifty) {
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    Acquire(dlg, 12.0, 1.1, 0.00238);
    const std::string first = dlg.m_status.substr(0, dlg.m_status.find('\n'));
    // The number shown is the zero-based row the point went into, so the first point reads 0 and
    // not 1. Its power, 0.00238 W, appears as 2.380 mW with a three-digit exponent.
    EXPECT_EQ(first, "Série 1: 0/50");
    EXPECT_NE(dlg.m_status.find("\nP(mW) : 2.380e+000"), std::string::npos) << dlg.m_status;
    EXPECT_EQ(dlg.Control<QLabel>(CAcqSeriesDlg::ID_STATUS)->text().toStdString(), dlg.m_status);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(AcqSeriesDlgTest, ClosingSortsEverySeriesByCurrent) {
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    // The third series occupies columns 6 to 8, three columns per series. Its points are taken at
    // 12, 8 and 10 mA so that closing has to reorder them.
    ChooseSeries(dlg, 2);
    Acquire(dlg, 12.0, 1.2, 0.012);
    Acquire(dlg, 8.0, 0.8, 0.008);
    Acquire(dlg, 10.0, 1.0, 0.010);
    doc->Cell(0, 9) = 3.0f;  // a timed point sharing row 0 stays where it is
    dlg.OnCancel();

    // Voltage and power must move together with their current. Sorting the current column alone
    // would leave 1.2 V beside 8 mA.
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
    // Closing also lets go of the meter link and the card and stops both timers, so nothing is
    // polled afterwards.
    EXPECT_EQ(dlg.m_link, nullptr);
    EXPECT_EQ(dlg.m_card, nullptr);
    EXPECT_FALSE(dlg.Timers().IsActive(1));
    EXPECT_FALSE(dlg.Timers().IsActive(2));
}

TEST_F(AcqSeriesDlgTest, ANewPointFillsAGapInsteadOfOverwritingAPoint) {
    // Rows 0 and 2 are filled and row 1 is empty, so the series counts two points. Using that
    // count as the next row would overwrite row 2, whereas the first empty row is 1.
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
    // Curve 5 matches none of the three series, so the dialog falls back to series 0, and closing
    // writes that choice back to the document.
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
    // Only the current column of the second series is filled, which is enough for the series to
    // count as full.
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
    // A good meter reading is in hand first, and the card is blocked only after the dialog has
    // opened, so the failure can come only from the read made by the click.
    Look(dlg, 0.003);
    sim.card.stuckBusy = true;
    dlg.OnAcquire();
    EXPECT_FALSE(dlg.PointPending()) << "the card is read first; its failure waits for nothing";
    EXPECT_EQ(dlg.m_status, "Erreur de lecture carte Eurosmart !");
    EXPECT_EQ(doc->Cell(0, 0), NO_VALUE);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(AcqSeriesDlgTest, ClearingASeriesAndSwitchingSeries) {
    // The point sits in row 4 with empty rows above it, and the status still says 1, so filled
    // cells are counted and not the last row used.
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
    // The first series has a value in the same row, which shows that clearing touches only the
    // chosen series.
    EXPECT_EQ(doc->Cell(4, 0), 5.0f);
    EXPECT_FALSE(dlg.Control(CAcqSeriesDlg::ID_CLEAR_SERIES)->isEnabled());

    Acquire(dlg, 20.0, 1.2, 0.003);
    EXPECT_FALSE(dlg.Control(CAcqSeriesDlg::ID_CLEAR_SERIES)->isEnabled())
        << "stays disabled until a series button is clicked";
    ChooseSeries(dlg, 1);
    EXPECT_TRUE(dlg.Control(CAcqSeriesDlg::ID_CLEAR_SERIES)->isEnabled());
}

}  // namespace
