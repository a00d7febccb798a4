/*
 * Runs the scan dialog against a simulated bench and checks the angles, readings, labels and
 * controls it leaves. Time stands still until a test advances the clock and calls OnTimer for the
 * active timer, which RunScan does in a loop. In power meter scans the tests must also let the
 * simulated meter take the query and carry its reply through the port into the link, by PumpMeter
 * or AnswerDue. The usual order is Open, SetFields, OnStart, RunScan, then a comparison of the
 * document's cells with the source's cosine law.
 */
#include <gtest/gtest.h>
#include <poll.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <functional>

#include "pattern/dialogs/CScanDlg.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/document/ScanSubstitute.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/Clock.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/instruments/InstrumentMessages.h"
#include "shared/instruments/PortBus.h"
#include "shared/instruments/SerialPort.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/support/RecordingBus.h"

namespace {

using goniax::CScanDlg;

// A clock that moves on by 1 ms each time it is read, so the card's bounded busy waits end.
class SteppingClock : public lab::ManualClock {
public:
    // The step comes before the reading, so two readings in a row differ and a loop waiting for a
    // time limit gets there without help.
    int64_t NowMs() override {
        Advance(1);
        return ManualClock::NowMs();
    }
};

class ScanTest : public ::testing::Test {
protected:
    ScanTest() {
        lab::EmissionSource source;
        // Without noise a reading follows the source's law, and the tests can compare with it to a
        // few thousandths.
        source.noiseFraction = 0.0;
        world.Environment().SetSource(source);
        app.m_adAvgCount = 4;
        // The cards have to be in place before OnInitDialog looks for them. As this is in the
        // constructor, MeterScanTest can have a SetUp of its own without calling this one.
        app.m_instruments.UseCards({{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr},
                                    [this](const std::string& m) { driverMessages.push_back(m); }});
    }

    // Every dialog opened this way writes into the fixture's document, so a second one in the same
    // test finds the data and settings the first one left.
    std::unique_ptr<CScanDlg> Open() {
        auto dlg = std::make_unique<CScanDlg>(app, *doc);
        dlg->OnInitDialog();
        return dlg;
    }
    void SetFields(CScanDlg& dlg, const QString& half, const QString& points, int curve = 0) {
        // 1026 is the half angle, 1028 the number of points and 1023 the list of curves. The list
        // counts from 0, so index 2 chooses curve 3.
        dlg.Control<QLineEdit>(1026)->setText(half);
        dlg.Control<QLineEdit>(1028)->setText(points);
        dlg.Control<QComboBox>(1023)->setCurrentIndex(curve);
    }
    // After a query: the meter answers it and the reply is moved into the link.
    void PumpMeter(CScanDlg& dlg) {
        lab::CLabmasterLink* link = dlg.Link();
        if (!link) return;
        // Waits for exactly one query more than the meter has had so far. Only empty waits count
        // as idle, and 50 of them at 20 ms give up after about one second of real time, so a query
        // that was not sent cannot hang the test.
        const int queries = world.Meter().Queries() + 1;
        for (int idle = 0; world.Meter().Queries() < queries && idle < 50;) {
            if (!world.Meter().WaitForInput(20)) ++idle;
            world.Meter().Service(clock.NowMs());
        }
        lab::SerialMonitor& monitor = link->Window().Monitor();
        // The buffer may still end in the newline of an earlier reply. A new reply therefore
        // counts only when the buffer has grown and ends in a newline again, which also covers a
        // reply that arrives in pieces.
        const size_t before = link->Buffer().size();
        const auto replied = [&] {
            return link->Buffer().size() > before && link->Buffer().back() == '\n';
        };
        for (int idle = 0; !replied() && idle < 50;) {
            // The bytes travel in real time whatever the manual clock shows, so the descriptor is
            // polled before the monitor is told to read.
            pollfd fd{monitor.Port().Descriptor(), POLLIN, 0};
            if (::poll(&fd, 1, 20) == 1)
                monitor.OnTimer(99);
            else
                ++idle;
        }
    }
    // The meter takes what it was sent (waiting up to waitMs for it) and whatever it has
    // answered by now reaches the link.
    void AnswerDue(CScanDlg& dlg, int waitMs) {
        world.Meter().WaitForInput(waitMs);
        // With 0 from the meter there is nothing to carry over. Otherwise the poll gives the bytes
        // up to one second of real time to reach the port before the monitor reads them.
        if (world.Meter().Service(clock.NowMs()) == 0) return;
        lab::SerialMonitor& monitor = dlg.Link()->Window().Monitor();
        pollfd fd{monitor.Port().Descriptor(), POLLIN, 0};
        ::poll(&fd, 1, 1000);
        monitor.OnTimer(99);
    }
    // Delivers the ticks of whichever timer runs until the scan ends.
    void RunScan(CScanDlg& dlg, const std::function<void()>& beforeTick = {}) {
        // The limit ends a scan that would run for ever; the checks on m_running after the loop
        // then report it.
        for (int ticks = 0; dlg.m_running && ticks < 20000; ++ticks) {
            if (beforeTick) beforeTick();
            // Each round delivers one tick, to the first active timer in this order. The break
            // matters because OnTimer can stop one timer and start another, which would otherwise
            // tick in the same round.
            for (int id : {CScanDlg::TIMER_STEP, 1, 2}) {
                if (!dlg.Timers().IsActive(id)) continue;
                // The clock moves by the timer's own interval first, so the dialog sees the time
                // at which the tick falls due.
                clock.Advance(dlg.Timers().Interval(id));
                dlg.OnTimer(id);
                // The query is answered here, so the reply already lies in the link when timer 2
                // looks for it. In a photodiode scan there is no link and PumpMeter returns at
                // once.
                if (id == 1) PumpMeter(dlg);
                break;
            }
        }
    }
    QString Status(CScanDlg& dlg) { return dlg.Control<QLabel>(1002)->text(); }

    // The order of the members matters. Clock, prompt and message sink are in place before the
    // bench, the application and the document are built, and the document and application are
    // destroyed before the bench whose bus the cards use.
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scopedPrompt{prompt};
    std::vector<std::string> driverMessages;
    lab::ScopedInstrumentMessages sink{
        [this](const std::string& m) { driverMessages.push_back(m); }};
    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
    goniax::CVexApp app;
    std::unique_ptr<goniax::CVexDoc> doc = goniax::CVexDoc::Create(app);
};

TEST_F(ScanTest, ThirtyDegreesInSixtyOnePointsWithTheStage) {
    auto dlg = Open();
    ASSERT_TRUE(dlg->m_motorUsable);
    // Detector 0 is the photodiode on the converter card, 1 the power meter.
    EXPECT_EQ(dlg->m_detector, 0);
    SetFields(*dlg, "30", "61");
    int ended = 0;
    dlg->onScanEnded = [&] { ++ended; };
    std::vector<double> visited;
    dlg->OnStart();
    EXPECT_EQ(dlg->Control<QPushButton>(3)->text(), QString::fromUtf8("&Arrêter"));
    EXPECT_FALSE(dlg->Control(2)->isEnabled());
    EXPECT_FALSE(dlg->Control(1026)->isEnabled());
    // Where the stage stood when each point was stored.
    int stored = 0;
    // This runs before the clock advances for the next tick, so the stage is still read where it
    // stood when the point was stored.
    const auto record = [&] {
        if (dlg->m_pointIndex == stored) return;
        stored = dlg->m_pointIndex;
        visited.push_back(world.Stage().StageAngle(1));
    };
    RunScan(*dlg, record);
    // The loop ends with the tick that stores the last point, without another call of record, so
    // point 61 is picked up here.
    record();
    EXPECT_FALSE(dlg->m_running);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dlg->m_pointIndex, 61);
    ASSERT_EQ(visited.size(), 61u);
    // 61 points have 60 gaps over 60 degrees, a step of exactly 1 degree. Floats hold these angles
    // without rounding, so the cells can be compared for equality.
    float angle = -30.0f;
    for (int i = 0; i < 61; ++i) {
        EXPECT_NEAR(visited[i], -30.0 + i, 1e-4) << i;
        EXPECT_EQ(doc->Cell(i, 0), angle) << i;
        // The photodiode gives 5 V times cos^20. At 30 degrees cos^20 is 0.0563, which makes the
        // 0.28 V of the final status text.
        const double expected = 5.0 * std::pow(std::cos(angle * M_PI / 180.0), 20.0);
        EXPECT_NEAR(doc->Cell(i, 1), expected, 0.003) << i;
        angle = angle + 60.0f / 60.0f;
    }
    // The row after the last point is empty although the row count covers the whole table; the end
    // of a curve is found by NO_VALUE, not by the count.
    EXPECT_EQ(doc->Cell(61, 0), lab::NO_VALUE);
    EXPECT_EQ(doc->m_unitLabel, "U(V)");
    EXPECT_EQ(doc->m_rowCount, doc->m_rowCapacity);
    EXPECT_EQ(doc->m_acquiredMask, 1);
    EXPECT_EQ(dlg->Control<QProgressBar>(1027)->value(), 61);
    EXPECT_EQ(dlg->Control<QPushButton>(3)->text(), "&Demarrer");
    EXPECT_TRUE(dlg->Control(2)->isEnabled());
    EXPECT_EQ(Status(*dlg), QString::fromUtf8("Ang(°):30.00\nU(V):0.28"));
}

TEST_F(ScanTest, HalfAngleAndPointCountAreBroughtIntoRange) {
    struct Case {
        const char* half;
        const char* points;
        float halfTaken;
        int pointsTaken;
    };
    // The sign of the half angle is dropped, its value is held between 3 and 90, and the number of
    // points between 3 and 200.
    for (const Case c :
         {Case{"-45", "61", 45.0f, 61}, Case{"2", "61", 3.0f, 61}, Case{"120", "61", 90.0f, 61},
          Case{"30", "250", 30.0f, 200}, Case{"30", "1", 30.0f, 3}}) {
        auto dlg = Open();
        SetFields(*dlg, c.half, c.points);
        dlg->OnStart();
        EXPECT_EQ(dlg->m_halfAngle, c.halfTaken) << c.half;
        EXPECT_EQ(dlg->m_pointCount, c.pointsTaken) << c.points;
        EXPECT_EQ(dlg->Control<QProgressBar>(1027)->maximum(), 0) << "busy on the way to the start";
        EXPECT_EQ(dlg->m_angle, -c.halfTaken);
        // OnStart is the handler of one button with two meanings: during a scan it stops it. The
        // bar then leaves its busy state, maximum 0, for the number of points.
        dlg->OnStart();  // "&Arrêter"
        EXPECT_FALSE(dlg->m_running);
        EXPECT_EQ(dlg->Control<QProgressBar>(1027)->maximum(), c.pointsTaken);
    }
}

TEST_F(ScanTest, CurveThreeIsStoredNinetyTimesTwoFurther) {
    auto dlg = Open();
    SetFields(*dlg, "30", "61", 2);
    dlg->OnStart();
    RunScan(*dlg);
    // Curve 3 uses columns 4 and 5 and is shifted by 2 x 90 degrees, so -30 is stored as 150 and
    // the peak lies at 180.
    EXPECT_FLOAT_EQ(doc->Cell(0, 4), 150.0f);
    EXPECT_FLOAT_EQ(doc->Cell(30, 4), 180.0f);
    EXPECT_NEAR(doc->Cell(60, 4), 210.0f, 1e-4);
    EXPECT_NEAR(doc->Cell(30, 5), 5.0f, 0.003f);
    EXPECT_EQ(doc->Cell(0, 0), lab::NO_VALUE);
    EXPECT_EQ(doc->m_acquiredMask, 4);
}

TEST_F(ScanTest, WithoutTheStageEveryPointIsTheSubstituteValue) {
    // Looking for a stage that does not answer waits on the clock, so this one replaces the
    // fixture's clock until the end of the test.
    SteppingClock stepping;
    lab::ScopedClock scoped(stepping);
    world.Stage().answering = false;
    auto dlg = Open();
    EXPECT_FALSE(dlg->m_motorUsable);
    EXPECT_EQ(prompt.Texts(), QStringList{QString::fromUtf8("Carte P.I. C-832 non trouvée !")});
    SetFields(*dlg, "30", "61");
    dlg->OnStart();
    int ticks = 0;
    while (dlg->m_running && ticks < 100) {
        // Without a stage there is no travel to wait for: each tick of 40 ms stores one point, so
        // 61 points take 61 ticks.
        ASSERT_EQ(dlg->Timers().Interval(CScanDlg::TIMER_STEP), 40);
        dlg->OnTimer(CScanDlg::TIMER_STEP);
        ++ticks;
    }
    EXPECT_EQ(ticks, 61);
    for (int i = 0; i < 61; ++i)
        EXPECT_EQ(doc->Cell(i, 1), goniax::ScanSubstituteValue(doc->Cell(i, 0))) << i;
    EXPECT_EQ(doc->Cell(30, 1), 2.0f);
    EXPECT_EQ(doc->m_unitLabel, "U(V)");
}

TEST_F(ScanTest, SubstituteValue) {
    EXPECT_EQ(goniax::ScanSubstituteValue(0.0f), 2.0f);
    // The substitute is 2 cos^230, a much narrower lobe than the simulated source: it has fallen
    // to half at about 4.4 degrees.
    EXPECT_NEAR(goniax::ScanSubstituteValue(4.4f), 1.0f, 0.02f);
    EXPECT_EQ(goniax::ScanSubstituteValue(-10.0f), goniax::ScanSubstituteValue(10.0f));
    // 0.0055555557 is 1/180 as a float. The expected value goes through the same float steps as
    // the function, because EXPECT_EQ leaves no room for a different rounding.
    const float radians = 10.0f * float(4.0 * std::atan(1.0)) * 0.0055555557f;
    EXPECT_EQ(goniax::ScanSubstituteValue(10.0f),
              float(2.0 * std::pow(std::cos(double(radians)), 230)));
}

TEST_F(ScanTest, OneFailingReadingGivesOneSubstitutePoint) {
    auto dlg = Open();
    SetFields(*dlg, "30", "61");
    dlg->OnStart();
    // The flag is set again before each tick, so the card is stuck only while 40 points are stored
    // and the one with index 40, at +10 degrees, is being read. The next tick after that frees it.
    RunScan(*dlg, [&] { world.Eurosmart().stuckBusy = dlg->m_pointIndex == 40; });
    for (int i = 0; i < 61; ++i) {
        const float angle = doc->Cell(i, 0);
        if (i == 40)
            EXPECT_EQ(doc->Cell(i, 1), goniax::ScanSubstituteValue(angle));
        else
            EXPECT_NEAR(doc->Cell(i, 1), 5.0 * std::pow(std::cos(angle * M_PI / 180.0), 20.0),
                        0.003)
                << i;
    }
}

// The stage stops reporting the end of its moves after the third point: the scan gives the move
// up in time, keeps the points taken and says what happened.
TEST_F(ScanTest, AStageThatNeverReportsTheEndOfAMoveStopsTheScanKeepingItsPoints) {
    // 11 points have 10 gaps over 60 degrees, so the step is 6 degrees and the fourth point, the
    // one not reached, lies at -12.
    auto dlg = Open();
    SetFields(*dlg, "30", "11");
    dlg->OnStart();
    const int64_t start = clock.NowMs();
    RunScan(*dlg, [&] {
        // The fault comes when three points are stored, so the way to the start and the first
        // moves still end normally.
        if (dlg->m_pointIndex == 3) world.SetFault(lab::SimFault::StageEndUnreported, true);
    });
    EXPECT_FALSE(dlg->m_running);
    EXPECT_EQ(dlg->m_pointIndex, 3);
    for (int i = 0; i < 3; ++i) {
        const float angle = -30.0f + 6.0f * float(i);
        EXPECT_FLOAT_EQ(doc->Cell(i, 0), angle) << i;
        EXPECT_NEAR(doc->Cell(i, 1), 5.0 * std::pow(std::cos(angle * M_PI / 180.0), 20.0), 0.003)
            << i;
    }
    EXPECT_EQ(doc->Cell(3, 1), lab::NO_VALUE);
    EXPECT_EQ(Status(*dlg), QString::fromUtf8("La platine n'a pas signalé la fin de son "
                                              "déplacement vers -12.00° : acquisition arrêtée, 3 "
                                              "point(s) gardé(s)."));
    // The sum is 21 s: 5 s of travel, three steps of 1 s, 12 s for the abandoned step (2 x 1 s
    // plus 10 s) and 1 s to spare.
    EXPECT_EQ(dlg->Control<QPushButton>(3)->text(), "&Demarrer");
    // At 360°/min the way to -30° takes 5 s and each step of 6° 1 s; the step that is never
    // reported is given up after twice its time and the card's 10 s limit.
    EXPECT_LT(clock.NowMs() - start, 5000 + 3 * 1000 + 12000 + 1000);
    world.SetFault(lab::SimFault::StageEndUnreported, false);
}

class MeterScanTest : public ScanTest {
protected:
    void SetUp() override {
        // The meter has to run before its device path can be given to the port, and the detector
        // has to be chosen before a test opens the dialog.
        ASSERT_TRUE(world.StartMeter(false));
        app.m_instruments.SetComPortPath(0, world.Meter().DevicePath());
        app.m_detector = 1;
    }
};

TEST_F(MeterScanTest, PowerReadingsAreStoredInMilliwatts) {
    auto dlg = Open();
    SetFields(*dlg, "30", "3");
    dlg->OnStart();
    ASSERT_NE(dlg->Link(), nullptr);
    RunScan(*dlg);
    // The link exists only during the scan: OnStart opens it and the end of the scan releases it.
    // Three points cost exactly three queries.
    EXPECT_EQ(dlg->Link(), nullptr);
    EXPECT_EQ(world.Meter().Queries(), 3);
    EXPECT_NEAR(doc->Cell(1, 1), 20.0f, 1e-4);
    // cos(30°)^20 is 0.0563, so the outer points read 1.13 mW against 20 mW in the middle.
    EXPECT_NEAR(doc->Cell(0, 1), 20.0 * std::pow(std::cos(M_PI / 6), 20.0), 1e-3);
    EXPECT_EQ(doc->m_unitLabel, "P(mW)");
    // The second number is the look at which the reply was found: the first, since RunScan puts
    // the reply into the link before timer 2 ticks.
    EXPECT_TRUE(Status(*dlg).startsWith("(2)(1)\tP(mW): ")) << Status(*dlg).toStdString();
}

TEST_F(MeterScanTest, ASlowMeterIsReadAtEachPointsOwnAngle) {
    world.Meter().SetDelayMs(300);
    auto dlg = Open();
    SetFields(*dlg, "30", "3");
    dlg->OnStart();
    // RunScan would wait for the reply right after the query. Here the meter is served just before
    // each tick of timer 2, so its 300 ms pass on the manual clock between the looks of the
    // dialog.
    for (int ticks = 0; dlg->m_running && ticks < 2000; ++ticks) {
        for (int id : {CScanDlg::TIMER_STEP, 1, 2}) {
            if (!dlg->Timers().IsActive(id)) continue;
            clock.Advance(dlg->Timers().Interval(id));
            if (id == 2) AnswerDue(*dlg, 20);
            dlg->OnTimer(id);
            break;
        }
    }
    const double side = 20.0 * std::pow(std::cos(M_PI / 6), 20.0);
    EXPECT_NEAR(doc->Cell(0, 1), side, 1e-3);
    EXPECT_NEAR(doc->Cell(1, 1), 20.0, 1e-4);
    EXPECT_NEAR(doc->Cell(2, 1), side, 1e-3);
    // The meter takes the query at the first look and answers 300 ms later.
    EXPECT_EQ(Status(*dlg).left(6), "(2)(3)");
}

// The meter answers 3 s after each query, later than the scan waits for it: its reply to one
// point then arrives while the stage stands at the next. No point may hold the reading of another
// angle; a point whose reply came too late holds the substitute. A meter late only once loses
// that one point.
TEST_F(MeterScanTest, ALateReplyIsNeverStoredAtTheNextAngle) {
    const struct Case {
        const char* name;
        int lateQueries;  // the first queries answered late; the others at once
        int substitutes;
    } cases[] = {{"always late", 1000, 11}, {"late once", 1, 1}};
    for (const Case& c : cases) {
        world.Meter().SetDelayMs(3000);
        world.Meter().Service(clock.NowMs());
        // The meter's counter goes on from case to case, so each case counts from its own start.
        const int queriesBefore = world.Meter().Queries();
        auto dlg = Open();
        SetFields(*dlg, "3", "11");
        dlg->OnStart();
        ASSERT_NE(dlg->Link(), nullptr);
        bool toldLate = false;
        for (int ticks = 0; dlg->m_running && ticks < 20000; ++ticks) {
            for (int id : {CScanDlg::TIMER_STEP, 1, 2}) {
                if (!dlg->Timers().IsActive(id)) continue;
                clock.Advance(dlg->Timers().Interval(id));
                // With a limit of 1 the delay ends as soon as the first query is taken; with 1000
                // it lasts for the whole scan of 11 points.
                if (world.Meter().Queries() - queriesBefore >= c.lateQueries)
                    world.Meter().SetDelayMs(0);
                // Only timer 2 gives a query just sent up to 5 ms of real time to arrive; the
                // other ticks pass on what is already there.
                AnswerDue(*dlg, id == 2 ? 5 : 0);
                dlg->OnTimer(id);
                toldLate = toldLate || Status(*dlg).contains(QString::fromUtf8(
                                           "Labmaster en retard : attente de sa réponse"));
                break;
            }
        }
        ASSERT_FALSE(dlg->m_running) << c.name;
        EXPECT_TRUE(toldLate) << c.name;
        int substitutes = 0;
        for (int i = 0; i < 11; ++i) {
            const float angle = doc->Cell(i, 0);
            const float value = doc->Cell(i, 1);
            // Equality is enough to tell the two apart: between -3 and 3 degrees the measured
            // values are above 19 mW and the substitute is at most 2.
            if (value == goniax::ScanSubstituteValue(angle)) {
                ++substitutes;
                continue;
            }
            const double own = 20.0 * std::pow(std::cos(angle * M_PI / 180.0), 20.0);
            // The points are 0.6 degrees apart. Even at the flat top the reading falls by about
            // 0.022 mW from 0 to 0.6 degrees, so the tolerance of 0.006 still exposes a
            // neighbour's value.
            EXPECT_NEAR(value, own, 6e-3) << c.name << ": point " << i << " at " << angle << "°";
        }
        EXPECT_EQ(substitutes, c.substitutes) << c.name;
        // The dialog goes first. Then the clock moves past the 3 s delay and the meter is served
        // once more, so a reply still due does not run into the scan of the next case.
        dlg.reset();
        world.Meter().SetDelayMs(0);
        clock.Advance(10000);
        world.Meter().Service(clock.NowMs());
    }
}

TEST_F(MeterScanTest, TooHighAReadingIsNeverAccepted) {
    lab::EmissionSource flat;
    flat.noiseFraction = 0.0;
    // With exponent 0 the source gives the same 31 mW at each angle, so all three points meet the
    // same refusal.
    flat.exponent = 0.0;
    flat.peakWatts = 0.031;
    world.Environment().SetSource(flat);
    auto dlg = Open();
    SetFields(*dlg, "30", "3");
    dlg->OnStart();
    RunScan(*dlg);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc->Cell(i, 1), goniax::ScanSubstituteValue(doc->Cell(i, 0)));
    EXPECT_EQ(doc->m_unitLabel, "(?)");
    // The reading is refused at each look and the point is given up at the eleventh, leaving a
    // question mark for the value.
    EXPECT_EQ(Status(*dlg), "(2)(11)\tP(mW): ?");
}

TEST_F(MeterScanTest, AReplyWithoutAReadingStoresTheSubstituteNeverAnEarlierReading) {
    // Each pass sets source and meter mode anew, because the pass before it left them giving no
    // readings.
    for (const bool overrange : {true, false}) {
        lab::EmissionSource source;
        source.noiseFraction = 0.0;
        source.exponent = 0.0;
        // A flat 10 mW is far from any substitute value (at most 2), so an old reading stored
        // again would show.
        source.peakWatts = 0.010;
        world.Environment().SetSource(source);
        world.Meter().SetMode(lab::SimPowerMeter::Mode::Normal);
        auto dlg = Open();
        SetFields(*dlg, "30", "3");
        dlg->OnStart();
        // The first point is read normally, then the meter stops giving readings.
        RunScan(*dlg, [&] {
            // From the tick after the first point is stored, the readings at 0 and +30 degrees
            // fail.
            if (dlg->m_pointIndex != 1) return;
            if (overrange) {
                source.peakWatts = 9.999e99;  // replies "+9.999E+99"
                world.Environment().SetSource(source);
            } else {
                world.Meter().SetMode(lab::SimPowerMeter::Mode::Garbage);
            }
        });
        EXPECT_NEAR(doc->Cell(0, 1), 10.0f, 1e-4) << overrange;
        for (int i = 1; i < 3; ++i)
            EXPECT_EQ(doc->Cell(i, 1), goniax::ScanSubstituteValue(doc->Cell(i, 0)))
                << overrange << " point " << i;
        EXPECT_EQ(doc->m_unitLabel, "(?)");
    }
}

TEST_F(MeterScanTest, WithoutStageOrCardTheMeterScanIsSimulated) {
    SteppingClock stepping;
    lab::ScopedClock scoped(stepping);
    world.Stage().answering = false;
    world.Eurosmart().present = false;
    auto dlg = Open();
    ASSERT_FALSE(dlg->m_motorUsable);
    EXPECT_FALSE(dlg->Control(1024)->isEnabled());
    SetFields(*dlg, "30", "5");
    dlg->OnStart();
    ASSERT_NE(dlg->Link(), nullptr);
    int ticks = 0;
    // The simulated scan runs on the step timer alone. Timer 1 stays off and the meter gets no
    // query, although OnStart has opened the link.
    for (; dlg->m_running && ticks < 100; ++ticks) {
        ASSERT_TRUE(dlg->Timers().IsActive(CScanDlg::TIMER_STEP));
        ASSERT_FALSE(dlg->Timers().IsActive(1));
        dlg->OnTimer(CScanDlg::TIMER_STEP);
    }
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(world.Meter().Queries(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(doc->Cell(i, 1), goniax::ScanSubstituteValue(doc->Cell(i, 0))) << i;
    EXPECT_EQ(doc->Cell(2, 1), 2.0f);
    // A simulated scan keeps the unit of the chosen detector; "(?)" appears in the tests where a
    // real reading failed.
    EXPECT_EQ(doc->m_unitLabel, "P(mW)");
    // At 30 degrees 2 cos^230 is practically zero, hence the 0.00.
    EXPECT_EQ(Status(*dlg), QString::fromUtf8("Ang(°):30.00\nP(mW):0.00"));
    EXPECT_EQ(dlg->Link(), nullptr);
    // The photodiode can be chosen again once the scan is over, card or not.
    EXPECT_TRUE(dlg->Control(1024)->isEnabled());
}

TEST_F(ScanTest, ClosingDuringAScanStopsItFirst) {
    auto dlg = Open();
    SetFields(*dlg, "20", "41", 3);
    dlg->OnStart();
    RunScan(*dlg, [&] {
        // The dialog is closed between two ticks, with five points stored. List index 3 is curve
        // 4: columns 6 and 7, acquired bit 8.
        if (dlg->m_pointIndex == 5 && dlg->m_running) dlg->OnCancel();
    });
    EXPECT_FALSE(dlg->m_running);
    for (int id : {1, 2, 10}) EXPECT_FALSE(dlg->Timers().IsActive(id)) << id;
    EXPECT_EQ(doc->m_acquiredMask, 8);
    // Row 4 holds the last point taken and row 5 is still empty. Closing keeps the points, writes
    // the settings back and releases stage and card.
    EXPECT_NE(doc->Cell(4, 7), lab::NO_VALUE);
    EXPECT_EQ(doc->Cell(5, 7), lab::NO_VALUE);
    EXPECT_EQ(app.m_scanHalfAngle, 20.0f);
    EXPECT_EQ(app.m_scanPoints, 41);
    EXPECT_EQ(dlg->Motor(), nullptr);
    EXPECT_EQ(dlg->Card(), nullptr);
}

TEST_F(ScanTest, ScanLeavesACartesianDiagramShowingTheCurve) {
    // Curve 1 in polar form, a shown fit and a reference are set up because the scan of curve 2
    // has to change all three: the mask becomes |-1| + 2 = 3, the fit is hidden and the reference
    // is cleared.
    doc->m_shownMask = -1;
    doc->m_pFits->m_fitShown[1] = 1;
    doc->m_window.m_refX = 5;
    auto dlg = Open();
    SetFields(*dlg, "10", "3", 1);
    dlg->OnStart();
    RunScan(*dlg);
    EXPECT_EQ(doc->m_shownMask, 3);
    EXPECT_EQ(doc->m_pFits->m_fitShown[1], 0);
    EXPECT_EQ(doc->m_window.m_refX, 0);
}

TEST_F(ScanTest, StoppingAfterTenPointsKeepsThem) {
    // The value names its column: 7 and 8 in curve 1, 9 and 10 in curve 2. An old value left in
    // curve 1, or a changed one in curve 2, is therefore recognised at once.
    for (int r = 0; r < 500; ++r)  // an earlier scan of this curve and one of curve 2
        for (int c = 0; c < 4; ++c) doc->Cell(r, c) = 7.0f + c;
    auto dlg = Open();
    SetFields(*dlg, "30", "61");
    dlg->OnStart();
    RunScan(*dlg, [&] {
        // While the scan runs, this second call of OnStart stops it.
        if (dlg->m_pointIndex == 10 && dlg->m_running) dlg->OnStart();
    });
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(doc->Cell(i, 0), -30.0f + i) << i;
        EXPECT_NE(doc->Cell(i, 1), 8.0f) << i;
        EXPECT_NE(doc->Cell(i, 1), lab::NO_VALUE) << i;
    }
    // Starting a scan empties all rows of its own curve, so the old data does not follow the ten
    // new points, while curve 2 keeps its rows.
    for (int i = 10; i < 500; ++i) {
        EXPECT_EQ(doc->Cell(i, 0), lab::NO_VALUE) << i;
        EXPECT_EQ(doc->Cell(i, 1), lab::NO_VALUE) << i;
        EXPECT_EQ(doc->Cell(i, 2), 9.0f) << i;
        EXPECT_EQ(doc->Cell(i, 3), 10.0f) << i;
    }
    EXPECT_EQ(doc->m_rowCount, doc->m_rowCapacity);
    for (int id : {1, 2, 10}) EXPECT_FALSE(dlg->Timers().IsActive(id)) << id;
}

TEST_F(ScanTest, MissingCardForcesThePowerMeter) {
    world.Eurosmart().present = false;
    auto dlg = Open();
    // With no card the photodiode cannot be chosen, so the dialog overrides the setting and
    // disables that button.
    EXPECT_EQ(dlg->m_detector, 1);
    EXPECT_TRUE(dlg->Control<QRadioButton>(1025)->isChecked());
    EXPECT_FALSE(dlg->Control(1024)->isEnabled());
    EXPECT_EQ(Status(*dlg), QString::fromUtf8("Carte A/N Eurosmart non trouvée !"));
}

TEST_F(ScanTest, CardThatStopsConvertingIsNotDetected) {
    labtest::RecordingBus bus;
    int conversions = 0;
    // The first read of port 0x336 still goes with 0x01 on port 0x334; from the second on, 0x334
    // gives 0x80. The card thus answers at first and then fails, which brings the message "non
    // détectée" instead of "non trouvée".
    bus.reader = [&](uint16_t port) -> uint8_t {
        if (port == 0x336) ++conversions;
        if (port == 0x334) return conversions > 1 ? 0x80 : 0x01;
        return 0;
    };
    // This replaces the bench's cards and has to come before Open, which looks for the card.
    app.m_instruments.UseCards({{lab::BusKind::Sim, &bus, nullptr, nullptr}});
    auto dlg = Open();
    EXPECT_EQ(dlg->m_detector, 1);
    EXPECT_FALSE(dlg->Control(1024)->isEnabled());
    EXPECT_EQ(Status(*dlg), QString::fromUtf8("Carte A/N Eurosmart non détectée !"));
}

TEST_F(ScanTest, ClosingWritesTheSettingsBack) {
    auto dlg = Open();
    SetFields(*dlg, "45.5", "91");
    dlg->Control<QRadioButton>(1025)->setChecked(true);
    // Closing alone stores the fields in the application; no scan is needed for it.
    dlg->OnCancel();
    EXPECT_EQ(app.m_scanHalfAngle, 45.5f);
    EXPECT_EQ(app.m_scanPoints, 91);
    EXPECT_EQ(app.m_detector, 1);
    EXPECT_EQ(dlg->Motor(), nullptr);
    EXPECT_EQ(dlg->Card(), nullptr);
}

TEST_F(ScanTest, ClosingWithBadTextKeepsTheDialog) {
    auto dlg = Open();
    SetFields(*dlg, "abc", "61");
    // The text is not a number, so closing is refused: the prompt appears, the card stays open and
    // the stored half angle keeps its 30.
    dlg->OnCancel();
    EXPECT_EQ(prompt.Texts(), QStringList{"Tapez un nombre."});
    EXPECT_NE(dlg->Card(), nullptr);
    EXPECT_EQ(app.m_scanHalfAngle, 30.0f);
}

}  // namespace

TEST_F(ScanTest, EachPointIsShownAsItArrivesInTheDocumentsDiagramForm) {
    struct Case {
        int16_t shownBefore;
        int16_t shownDuring;  // curve 2 (bit 2) added, polar kept
    };
    // Bit 2 is added to the absolute value and the sign is kept: -1 becomes -3 and 4 becomes 6. A
    // mask of 0 has no sign to keep and counts as cartesian.
    for (const Case c : {Case{-1, -3}, Case{1, 3}, Case{0, 2}, Case{4, 6}}) {
        // Each case needs a document without earlier points, so the dialog is built here by hand
        // instead of by Open, which uses the fixture's document.
        auto fresh = goniax::CVexDoc::Create(app);
        fresh->m_shownMask = c.shownBefore;
        auto dlg = std::make_unique<CScanDlg>(app, *fresh);
        dlg->OnInitDialog();
        SetFields(*dlg, "10", "5", 1);
        std::vector<int> stored;
        // The callback comes after a point is stored and before the next one, so row index is
        // filled, the row after it is empty, and masks, row count and bar are already up to date
        // for a redraw.
        dlg->onPointStored = [&](int index) {
            stored.push_back(index);
            EXPECT_EQ(fresh->m_shownMask, c.shownDuring) << index;
            EXPECT_TRUE(fresh->m_acquiredMask & 2) << index;
            EXPECT_GE(fresh->m_rowCount, index + 1) << "the row is drawn";
            EXPECT_NE(fresh->Cell(index, 3), lab::NO_VALUE) << index;
            EXPECT_EQ(fresh->Cell(index + 1, 3), lab::NO_VALUE) << index;
            EXPECT_EQ(dlg->Control<QProgressBar>(1027)->value(), index + 1);
        };
        dlg->OnStart();
        RunScan(*dlg);
        EXPECT_EQ(stored, (std::vector<int>{0, 1, 2, 3, 4})) << c.shownBefore;
        // The polar form lasts as long as the scan; at its end the sign is dropped, so -3 becomes
        // 3.
        EXPECT_EQ(fresh->m_shownMask, std::abs(c.shownDuring)) << "cartesian at the end";
        EXPECT_EQ(fresh->m_rowCount, fresh->m_rowCapacity);
    }
}

TEST_F(ScanTest, TheWayToTheStartAngleIsAnnouncedWithABusyBar) {
    app.m_axisSpeed = 120.0f;  // degrees per minute: 15 s on the way to -30°
    auto dlg = Open();
    ASSERT_TRUE(dlg->m_motorUsable);
    SetFields(*dlg, "30", "61");
    dlg->OnStart();
    auto* bar = dlg->Control<QProgressBar>(1027);
    EXPECT_EQ(Status(*dlg), QString::fromUtf8("Déplacement vers -30°…"));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 0) << "a busy bar";
    int travelTicks = 0;
    // The ticks are given by hand so that text and bar can be checked before each one. The loop
    // ends when the stage stands still or the first point is stored, and RunScan does the rest.
    while (dlg->m_pointIndex == 0 && world.Stage().Moving(1) && travelTicks < 10000) {
        EXPECT_EQ(Status(*dlg), QString::fromUtf8("Déplacement vers -30°…"));
        EXPECT_EQ(bar->maximum(), 0);
        clock.Advance(CScanDlg::STEP_PERIOD_MS);
        dlg->OnTimer(CScanDlg::TIMER_STEP);
        ++travelTicks;
    }
    EXPECT_GT(travelTicks, 100) << "the travel took seconds, announced all along";
    RunScan(*dlg);
    // Once points are being taken, the bar has a real range again and counts up to 61.
    EXPECT_EQ(bar->maximum(), 61);
    EXPECT_EQ(bar->value(), 61);
}
