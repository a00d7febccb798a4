/*
 * Runs the timed acquisition dialog against a simulated meter and card, calling its timer handlers
 * by hand instead of waiting for real time. A reading tick leaves a point pending; the meter's
 * reply is then delivered, and the looks of timer 2 take it and store time, current and power in
 * columns 9, 10 and 11 of the document. The fixture's Tick plays this sequence in that order, and
 * some tests spell it out to check the moments in between. Together they pin down what a failed,
 * late or surplus reading leaves in the table, the status and the timers.
 */
#include "bench/dialogs/CAcqTimeDlg.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/CVexView.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/support/SimMeterBench.h"

namespace {

using lab::NO_VALUE;
using vex::CAcqTimeDlg;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Keeps a reference to the caller's counter, so that variable must outlive the filter.
    explicit PaintCounter(int& paints) : m_paints(paints) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++m_paints;
        // False lets the event go on to the widget, which still paints itself while being counted.
        return false;
    }

private:
    int& m_paints;
};

// Member order matters here: the document is made from app and therefore follows it, and the scope
// that refers to prompt is destroyed before prompt.
struct AcqTimeDlgTest : ::testing::Test {
    labtest::SimMeterBench sim;
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt promptScope{prompt};
    vex::CVexApp app;
    std::unique_ptr<vex::CVexDoc> doc = vex::CVexDoc::NewDocument(app);

    // Runs once all members exist, so app's instruments are replaced by the simulated ones before
    // a test builds a dialog.
    AcqTimeDlgTest() { sim.Equip(app.m_instruments); }
    void SetUp() override {
        // A fatal assertion needs a function returning void, which is why this check is in SetUp
        // and not in the constructor. When it fails, the test body is skipped.
        ASSERT_TRUE(sim.opened);
        sim.volts = [](int channel) { return channel == 1 ? 0.40 : 1.6; };  // 40 mA
    }

    void Look(CAcqTimeDlg& dlg, double watts) {
        sim.watts = watts;
        dlg.OnTimer(1);
        sim.Deliver(*dlg.m_link);
        dlg.OnTimer(2);
    }
    // One reading of the running acquisition: the tick's query is answered with watts and the
    // cycle looks until it settles, at most one whole cycle.
    void Tick(CAcqTimeDlg& dlg, double watts) {
        sim.watts = watts;
        dlg.OnTimer(CAcqTimeDlg::READING_TIMER);
        // Without a pending point there is no reply to deliver, as when the table is already full.
        if (!dlg.PointPending()) return;
        sim.Deliver(*dlg.m_link);
        // Stops as soon as the dialog switches timer 2 off. The limit of 11 looks keeps a reading
        // that never settles from hanging the test.
        for (int look = 0; look < 11 && dlg.Timers().IsActive(2); ++look) dlg.OnTimer(2);
    }
    // Setting the text from code does not emit the signals of a user's edit, so the handler is
    // called directly.
    void TypeInterval(CAcqTimeDlg& dlg, const char* text) {
        dlg.Control<QLineEdit>(CAcqTimeDlg::ID_INTERVAL)->setText(text);
        dlg.OnIntervalChanged();
    }
    QString Caption(CAcqTimeDlg& dlg) {
        return dlg.Control<QPushButton>(CAcqTimeDlg::ID_ACQUIRE)->text();
    }
};

TEST_F(AcqTimeDlgTest, OpeningShowsTheIntervalSettingAndSelectsTheTimedGraph) {
    // Set before the dialog is built, to a value that can only reach the field from the
    // application's setting.
    app.m_acqInterval = 7;
    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.Control<QLineEdit>(CAcqTimeDlg::ID_INTERVAL)->text(), "7");
    EXPECT_EQ(dlg.m_status,
              "Spécifier l'intervalle de temps entre les acquisitions et cliquer sur Acquérir...");
    EXPECT_EQ(doc->m_graphType, 3);
    EXPECT_EQ(dlg.m_link, nullptr) << "the meter is linked only while running";
    EXPECT_FALSE(dlg.Timers().IsActive(1));
}

TEST_F(AcqTimeDlgTest, AMissingCardOrDriverDisablesAcquiring) {
    // The card is absent in both passes, so the second one also shows that a missing driver is
    // reported in preference to a missing card.
    for (bool driver : {true, false}) {
        sim.card.present = false;
        sim.Equip(app.m_instruments, driver ? sim.transport : sim.NoDriver());
        CAcqTimeDlg dlg(app);
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.m_status,
                  driver ? "Carte Eurosmart non trouvée !" : "Erreur de connexion à Driver X !");
        EXPECT_FALSE(dlg.Control(CAcqTimeDlg::ID_ACQUIRE)->isEnabled());
    }
}

TEST_F(AcqTimeDlgTest, TypedIntervalIsKeptWithinOneToTenSeconds) {
    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    // Each pair is the typed text and what the field shows afterwards: 0 is raised to 1, 15 is
    // lowered to 10, and 4 is left alone.
    const std::pair<const char*, const char*> cases[] = {{"0", "1"}, {"15", "10"}, {"4", "4"}};
    for (const auto& [typed, shown] : cases) {
        TypeInterval(dlg, typed);
        EXPECT_EQ(dlg.Control<QLineEdit>(CAcqTimeDlg::ID_INTERVAL)->text(), shown) << typed;
    }
    // Values out of range are corrected silently; only text that is not a whole number brings up
    // the prompt, and just once.
    EXPECT_TRUE(prompt.Texts().isEmpty());
    TypeInterval(dlg, "2,5");
    EXPECT_EQ(prompt.Texts(), QStringList{"Tapez un nombre entier."});
}

TEST_F(AcqTimeDlgTest, StartingLinksTheMeterAndRunsTheReadingTimer) {
    // Leftovers in the current column, so that the start of the run can be seen to blank all 50
    // rows.
    for (int row = 0; row < 50; ++row) doc->Cell(row, 10) = 1.0f;
    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    TypeInterval(dlg, "3");
    // OnAcquire is a toggle: this call starts the run and the next one stops it.
    dlg.OnAcquire();
    EXPECT_EQ(Caption(dlg), "&Arrêter");
    EXPECT_FALSE(dlg.Control(CAcqTimeDlg::ID_CLOSE)->isEnabled());
    EXPECT_FALSE(dlg.Control(CAcqTimeDlg::ID_INTERVAL)->isEnabled());
    EXPECT_NE(dlg.m_link, nullptr);
    EXPECT_EQ(dlg.Timers().Interval(1), 100);
    // The interval is typed in seconds and the timer runs in milliseconds, so 3 becomes 3000.
    EXPECT_EQ(dlg.Timers().Interval(CAcqTimeDlg::READING_TIMER), 3000);
    for (int row = 0; row < 50; ++row) EXPECT_EQ(doc->Cell(row, 10), NO_VALUE);

    dlg.OnAcquire();
    EXPECT_EQ(Caption(dlg), "&Acquérir");
    EXPECT_TRUE(dlg.Control(CAcqTimeDlg::ID_CLOSE)->isEnabled());
    EXPECT_TRUE(dlg.Control(CAcqTimeDlg::ID_INTERVAL)->isEnabled());
    EXPECT_EQ(dlg.m_link, nullptr);
    // Stopping must end all three timers, because the link they work with is gone.
    for (int id : {1, 2, CAcqTimeDlg::READING_TIMER}) EXPECT_FALSE(dlg.Timers().IsActive(id));
}

// A point's time is its row times the interval, not a clock reading. With 5 s the three rows hold
// 0, 5 and 10, while the status already shows 3 × 5 = 15.
TEST_F(AcqTimeDlgTest, StoredTimeCountsIntervalsOfStoredPoints) {
    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    TypeInterval(dlg, "5");
    dlg.OnAcquire();
    for (double watts : {0.001, 0.002, 0.003}) Tick(dlg, watts);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(doc->Cell(row, 9), 5.0f * row);
        // The simulated 0.40 V on channel 1 stands for 40 mA. The power is given in watts and
        // stored in milliwatts, so 0.001 becomes 1.
        EXPECT_NEAR(doc->Cell(row, 10), 40.0f, 0.2f);
        EXPECT_FLOAT_EQ(doc->Cell(row, 11), float(row + 1));
    }
    // Cut before the measured values, leaving only the point count and the time to compare.
    EXPECT_EQ(dlg.m_status.substr(0, dlg.m_status.find("\nILaser")), "3/50\nt(s): 15");
    EXPECT_EQ(dlg.Control<QLabel>(CAcqTimeDlg::ID_STATUS)->text().toStdString(), dlg.m_status);
}

TEST_F(AcqTimeDlgTest, AFailedTickStoresNothingAndDoesNotAdvanceTime) {
    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    TypeInterval(dlg, "2");
    dlg.OnAcquire();
    Tick(dlg, 0.001);
    // The card fails for this one tick only; the next tick must recover without a restart.
    sim.card.stuckBusy = true;
    Tick(dlg, 0.001);
    EXPECT_EQ(dlg.m_status, "Erreur de lecture carte Eurosmart !");
    sim.card.stuckBusy = false;
    Tick(dlg, 0.004);
    // The third tick fills row 1 with 2 s, not 4 s: the failed tick used up neither a row nor an
    // interval.
    EXPECT_EQ(doc->Cell(1, 9), 2.0f);
    EXPECT_FLOAT_EQ(doc->Cell(1, 11), 4.0f);
    EXPECT_EQ(doc->Cell(2, 9), NO_VALUE);
}

TEST_F(AcqTimeDlgTest, AFullTableStoresNothingMoreAndKeepsTheStatus) {
    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    TypeInterval(dlg, "2");
    dlg.OnAcquire();
    for (int i = 0; i < 50; ++i) Tick(dlg, 0.005);
    const std::string full = dlg.m_status;
    // Fifty points of 2 s give 100 in the status, although the last row, 49, holds 98.
    EXPECT_EQ(full.substr(0, full.find("\nILaser")), "50/50\nt(s): 100");
    // Counted once the table is full, so that any query sent by the three surplus ticks would
    // show.
    const int queries = sim.meter.Queries();
    for (int i = 0; i < 3; ++i) Tick(dlg, 0.005);
    EXPECT_EQ(dlg.m_status, full);
    EXPECT_EQ(sim.meter.Queries(), queries) << "a full table waits for no reading";
    for (int row = 0; row < 50; ++row) EXPECT_EQ(doc->Cell(row, 9), 2.0f * row) << row;
    EXPECT_TRUE(dlg.Timers().IsActive(CAcqTimeDlg::READING_TIMER)) << "runs until stopped";
    EXPECT_EQ(Caption(dlg), "&Arrêter");
}

// Each case first gives the dialog an older reading of 2 mW, then changes the meter just before
// the tick. A stale value would be stored as 2, so only 4 or an empty cell proves that the tick
// waited for its own reply.
TEST_F(AcqTimeDlgTest, EachTickTakesThePowerMeasuredAfterIt) {
    enum class Then { Normal, TooHigh, Overrange, Garbage, Silent, HangUp };
    struct Case {
        Then then;
        float stored;
    };
    for (const Case c : {Case{Then::Normal, 4.0f}, Case{Then::TooHigh, NO_VALUE},
                         Case{Then::Overrange, NO_VALUE}, Case{Then::Garbage, NO_VALUE},
                         Case{Then::Silent, NO_VALUE}, Case{Then::HangUp, NO_VALUE}}) {
        // A new meter for each case, so that a silent or disconnected one does not affect the
        // next. The card transport remains the fixture's.
        labtest::SimMeterBench bench;
        ASSERT_TRUE(bench.opened);
        bench.Equip(app.m_instruments, sim.transport);
        bench.volts = [](int channel) { return channel == 1 ? 0.40 : 1.6; };
        // The dialog is given only app, and the points land in the document created last, not in
        // the fixture's.
        auto fresh = vex::CVexDoc::NewDocument(app);
        CAcqTimeDlg dlg(app);
        dlg.OnInitDialog();
        dlg.OnAcquire();
        // The meter's latest reading before the tick: 2 mW.
        bench.watts = 0.002;
        dlg.OnTimer(1);
        bench.Deliver(*dlg.m_link);
        dlg.OnTimer(2);
        ASSERT_FLOAT_EQ(dlg.m_power, 2.0f);

        switch (c.then) {
            case Then::Normal:
                bench.watts = 0.004;
                break;
            case Then::TooHigh:
                // 31 mW is a well-formed reply but still refused as a power.
                bench.watts = 0.031;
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
        dlg.OnTimer(CAcqTimeDlg::READING_TIMER);
        EXPECT_EQ(fresh->Cell(0, 11), NO_VALUE) << int(c.then) << ": nothing before the reply";
        // Some faults may end the point within the tick itself; a reply is delivered only if one
        // is still awaited.
        if (dlg.PointPending()) {
            bench.Deliver(*dlg.m_link);
            for (int look = 0; look < 11 && dlg.Timers().IsActive(2); ++look) dlg.OnTimer(2);
        }
        EXPECT_FALSE(dlg.PointPending()) << int(c.then) << ": at most one cycle";
        EXPECT_EQ(fresh->Cell(0, 11), c.stored) << int(c.then);
        // All the failures look the same from outside: one status text, an empty row and an
        // unchanged point index.
        if (c.stored == NO_VALUE) {
            EXPECT_EQ(dlg.m_status, "Erreur de lecture Labmaster !") << int(c.then);
            EXPECT_EQ(fresh->Cell(0, 9), NO_VALUE);
            EXPECT_EQ(dlg.m_pointIndex, 0) << "the time does not advance";
        } else {
            EXPECT_EQ(fresh->Cell(0, 9), 0.0f);
            EXPECT_EQ(dlg.m_pointIndex, 1);
        }
        // Ends the run while this pass's meter, document and dialog still exist.
        dlg.OnCancel();
    }
}

// The first tick gets no answer and is still pending when the second arrives. The second takes its
// place, but must hold its query back until the reply limit has passed, or a late answer to the
// first could be taken for its own.
TEST_F(AcqTimeDlgTest, ATickBeforeThePreviousPowerGivesThatPointUp) {
    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    TypeInterval(dlg, "1");
    dlg.OnAcquire();
    sim.meter.SetMode(lab::SimPowerMeter::Mode::Silent);
    dlg.OnTimer(CAcqTimeDlg::READING_TIMER);
    ASSERT_TRUE(dlg.PointPending());
    // Four looks are too few to end the cycle, so the first point is still waiting at the next
    // tick.
    for (int look = 0; look < 4; ++look) dlg.OnTimer(2);
    sim.meter.SetMode(lab::SimPowerMeter::Mode::Normal);
    // The new tick's query waits while the reply to the one given up may still come.
    sim.watts = 0.003;
    dlg.OnTimer(CAcqTimeDlg::READING_TIMER);
    ASSERT_TRUE(dlg.PointPending());
    EXPECT_FALSE(dlg.Timers().IsActive(2)) << "no query is out";
    // Once the limit has passed, the tick of timer 1 sends the query that was held back, and
    // Deliver can answer it.
    sim.clock.Advance(lab::CLabmasterLink::REPLY_LIMIT_MS);
    dlg.OnTimer(1);
    sim.Deliver(*dlg.m_link);
    for (int look = 0; look < 11 && dlg.Timers().IsActive(2); ++look) dlg.OnTimer(2);
    EXPECT_FLOAT_EQ(doc->Cell(0, 11), 3.0f) << "the new tick's own reading";
    EXPECT_EQ(doc->Cell(0, 9), 0.0f);
    // The abandoned tick took no row: the only point is in row 0 at time 0.
    EXPECT_EQ(doc->Cell(1, 9), NO_VALUE);
}

TEST_F(AcqTimeDlgTest, EachStoredPointRedrawsTheDocumentsViews) {
    QWidget frame;
    // The view is a child of frame but lives on the stack. Declared after frame, it is destroyed
    // first and leaves its parent, so frame does not delete it.
    vex::CVexView view(doc.get(), app, &frame);
    frame.resize(200, 100);
    view.resize(200, 100);
    frame.show();
    // Lets the paints caused by showing the window happen now, before counting begins.
    QCoreApplication::processEvents();
    doc->m_window.m_pFrame = &frame;
    int paints = 0;
    PaintCounter counter(paints);
    view.installEventFilter(&counter);
    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    dlg.OnAcquire();
    for (int point = 1; point <= 3; ++point) {
        const int before = paints;
        Tick(dlg, 0.001 * point);
        QCoreApplication::processEvents();
        // Only an increase is required, since Qt may merge or split repaints.
        EXPECT_GT(paints, before) << "the view is drawn again with each point, run going on";
    }
    const int drawn = paints;
    sim.card.stuckBusy = true;
    Tick(dlg, 0.001);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, drawn) << "a failed tick draws nothing";
    dlg.OnCancel();
    // The document outlives the local frame, so the pointer is cleared before frame is destroyed.
    doc->m_window.m_pFrame = nullptr;
}

TEST_F(AcqTimeDlgTest, RestartingKeepsOnlyTheSecondRunAndNeverTouchesTheSeries) {
    // A different number in each cell of the nine series columns, for instance 203 in row 2,
    // column 3, so a shifted or overwritten cell would be noticed.
    for (int row = 0; row < 50; ++row)
        for (int col = 0; col < 9; ++col) doc->Cell(row, col) = float(row * 100 + col);
    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    dlg.OnAcquire();
    for (int i = 0; i < 3; ++i) Tick(dlg, 0.001);
    // Stop, then start again: the second start must blank the three rows of the first run before
    // its single point is stored.
    dlg.OnAcquire();
    dlg.OnAcquire();
    Tick(dlg, 0.002);
    dlg.OnAcquire();

    EXPECT_FLOAT_EQ(doc->Cell(0, 11), 2.0f);
    for (int row = 1; row < 50; ++row)
        for (int col = 9; col < 12; ++col) EXPECT_EQ(doc->Cell(row, col), NO_VALUE) << row;
    for (int row = 0; row < 50; ++row)
        for (int col = 0; col < 9; ++col) EXPECT_EQ(doc->Cell(row, col), float(row * 100 + col));
}

TEST_F(AcqTimeDlgTest, OnlyARunMarksTheDocumentModified) {
    {
        CAcqTimeDlg dlg(app);
        dlg.OnInitDialog();
        dlg.OnCancel();
        EXPECT_FALSE(doc->IsModified());
    }
    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    dlg.OnAcquire();
    dlg.OnCancel();  // Escape while running stops the run too
    // No tick has occurred, so starting the run is enough to mark the document.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(dlg.m_link, nullptr);
    EXPECT_EQ(dlg.m_card, nullptr);
    for (int id : {1, 2, CAcqTimeDlg::READING_TIMER}) EXPECT_FALSE(dlg.Timers().IsActive(id));
}

}  // namespace
