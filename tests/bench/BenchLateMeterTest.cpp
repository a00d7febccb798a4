// The bench acquisitions against a simulated meter on a pseudo-terminal that answers late: a
// point never takes the reply to the query given up before it.

#include <poll.h>

#include <gtest/gtest.h>

#include "bench/dialogs/AcqTexts.h"
#include "bench/dialogs/CAcqSeriesDlg.h"
#include "bench/document/BenchTable.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/instruments/MeterQueryCycle.h"
#include "tests/support/SimMeterBench.h"

namespace {

using lab::MeterQueryCycle;
using vex::CAcqSeriesDlg;

struct BenchLateMeterTest : ::testing::Test {
    labtest::SimMeterBench sim;
    vex::CVexApp app;
    std::unique_ptr<vex::CVexDoc> doc = vex::CVexDoc::NewDocument(app);

    BenchLateMeterTest() { sim.Equip(app.m_instruments); }
    void SetUp() override { ASSERT_TRUE(sim.opened); }

    // The meter reads what the dialog sent it, and what it sends reaches the dialog's buffer.
    void Serve(CAcqSeriesDlg& dlg) {
        sim.meter.WaitForInput(50);
        const int replies = sim.meter.Service(sim.clock.NowMs());
        lab::SerialMonitor& monitor = dlg.m_link->Window().Monitor();
        pollfd fd{monitor.Port().Descriptor(), POLLIN, 0};
        if (replies > 0) ::poll(&fd, 1, 2000);
        monitor.OnTimer(lab::SerialMonitor::TIMER_ID);
    }
    // ms of the dialog's life: its timers fire as they fall due, the meter served each time.
    void Run(CAcqSeriesDlg& dlg, int ms) {
        for (int t = 0; t < ms; t += MeterQueryCycle::QUERY_DELAY_MS) {
            sim.clock.Advance(MeterQueryCycle::QUERY_DELAY_MS);
            Serve(dlg);
            if (dlg.Timers().IsActive(MeterQueryCycle::QUERY_TIMER))
                dlg.OnTimer(MeterQueryCycle::QUERY_TIMER);
            else if (dlg.Timers().IsActive(MeterQueryCycle::LOOK_TIMER) &&
                     (t / MeterQueryCycle::QUERY_DELAY_MS) % 2 == 1)
                dlg.OnTimer(MeterQueryCycle::LOOK_TIMER);
        }
    }
    void Supply(double ma, double volts) {
        sim.volts = [ma, volts](int channel) { return channel == 1 ? ma / 100.0 : volts; };
    }
};

// The first point's reply comes 3 s late, after the point was given up; the second point,
// clicked meanwhile, waits for that reply to pass and stores its own reading.
TEST_F(BenchLateMeterTest, APointWaitsForTheLateReplyBeforeItAndStoresItsOwn) {
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    sim.meter.SetDelayMs(3000);
    sim.watts = 0.001;
    Supply(20.0, 1.2);
    dlg.OnAcquire();
    ASSERT_TRUE(dlg.PointPending());
    Serve(dlg);
    for (int look = 0; look <= MeterQueryCycle::MAX_LOOKS; ++look) {
        sim.clock.Advance(MeterQueryCycle::LOOK_PERIOD_MS);
        dlg.OnTimer(MeterQueryCycle::LOOK_TIMER);
    }
    ASSERT_FALSE(dlg.PointPending());
    EXPECT_EQ(dlg.m_status, vex::texts::METER_READ_ERROR);
    EXPECT_EQ(doc->Cell(0, vex::COL_P1), lab::NO_VALUE);

    sim.meter.SetDelayMs(100);
    sim.watts = 0.002;
    Supply(30.0, 1.3);
    const int queries = sim.meter.Queries();
    dlg.OnAcquire();
    ASSERT_TRUE(dlg.PointPending());
    Run(dlg, 400);
    EXPECT_EQ(sim.meter.Queries(), queries) << "queried while the late reply may still come";
    EXPECT_TRUE(dlg.PointPending());
    Run(dlg, 1200);
    EXPECT_FALSE(dlg.PointPending());
    EXPECT_NEAR(doc->Cell(0, vex::COL_ILASER1), 30.0f, 0.1f);
    EXPECT_FLOAT_EQ(doc->Cell(0, vex::COL_P1), 2.0f) << "the point took another's reading";
    EXPECT_EQ(doc->Cell(1, vex::COL_P1), lab::NO_VALUE);
    dlg.OnCancel();
}

}  // namespace
