/*
 * Checks the serial link to a power meter and the timed cycle that queries it, over
 * pseudo-terminals in place of real ports. Bytes cross the terminal in real time, while time
 * stamps and timers come from a manual clock and manual timer control, so each tick is an explicit
 * call. A typical test sends a query, lets the simulated meter or the test itself answer, moves
 * the bytes into the link with timer 99 and then has the cycle look at the buffer. Ports are
 * locked while open, so a link must be destroyed before another one opens the same terminal.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "shared/core/Clock.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/instruments/ConnectionAdvice.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/MeterQueryCycle.h"
#include "shared/instruments/SerialPort.h"
#include "shared/instruments/sim/SimPowerMeter.h"
#include "tests/support/CommaLocale.h"

namespace {

using lab::CLabmasterLink;
using lab::MeterQueryCycle;

// Moves what the terminal has delivered into the link, one timer-99 tick at a time, until done
// says so (or nothing more comes).
template <class Done>
void DeliverUntil(CLabmasterLink& link, Done done) {
    lab::SerialMonitor& monitor = link.Window().Monitor();
    // Only waits that bring nothing count towards the limit, so a long text arriving in pieces is
    // not cut short. Complete silence ends the loop after 100 waits of 20 ms, about two seconds,
    // and the caller's own checks then show what is missing.
    for (int idle = 0; !done() && idle < 100;) {
        pollfd fd{monitor.Port().Descriptor(), POLLIN, 0};
        if (::poll(&fd, 1, 20) != 1) {
            ++idle;
            continue;
        }
        monitor.OnTimer(99);
    }
}

// The length is that of the whole buffer, which keeps earlier replies: after two replies of 12
// characters a caller waits for 24.
void Deliver(CLabmasterLink& link, size_t length) {
    DeliverUntil(link, [&] { return link.Buffer().size() >= length; });
}

// Serves queries of the simulated meter until it has seen count of them.
void ServeQueries(lab::SimPowerMeter& meter, int count) {
    // count is compared with the meter's running total, not with the queries served by this call,
    // so a caller wanting one more passes Queries() + 1.
    for (int idle = 0; meter.Queries() < count && idle < 100;) {
        if (!meter.WaitForInput(20)) ++idle;
        meter.Service(lab::Clock::Current().NowMs());
    }
}

class ComPathFixture : public ::testing::Test {
protected:
    // The order of these members matters: the clock must exist before scoped makes it the current
    // one, and it must still exist when scoped is undone.
    lab::ManualClock clock{1000};
    lab::ScopedClock scoped{clock};
    lab::InstrumentSet instruments;
};

class SimulatedMeterTest : public ComPathFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(meter.Open());
        // Both ports lead to the same terminal, so a test can use either port index with the one
        // simulated meter.
        instruments.SetComPortPath(0, meter.DevicePath());
        instruments.SetComPortPath(1, meter.DevicePath());
    }
    float watts = 0.001234f;
    // The callback reads watts when it is called, so a test changes the meter's next reading by
    // assigning the member.
    lab::SimPowerMeter meter{[this] { return double(watts); }};
    lab::ManualTimerControl timers;
    std::vector<float> accepted;
    int missing = 0;
    MeterQueryCycle cycle{timers,
                          {.accept = [](float v) { return v < 0.03f; },
                           .onAccepted = [this](float v) { accepted.push_back(v); },
                           .onMissing = [this] { ++missing; }}};
};

TEST_F(SimulatedMeterTest, QueryCycleReadsTheMeterEndToEnd) {
    for (int model : {0, 1}) {
        accepted.clear();
        // The link lives for one pass of the loop, which frees the terminal before the other model
        // opens it. The cycle keeps only a pointer, so it is given the new link before its timers
        // run again.
        CLabmasterLink link(instruments.Meter(model, model));
        cycle.SetLink(&link);
        cycle.Start();
        EXPECT_EQ(timers.Period(1), 100);
        const int64_t before = clock.NowMs();
        cycle.OnTimer(1);
        // The first model's query is the single byte r, which takes 3 ms. The second sends the six
        // bytes of "pw? a" and a line feed, which take 18 ms.
        EXPECT_EQ(clock.NowMs() - before, model == 0 ? 3 : 18);  // 3 ms after each byte
        EXPECT_FALSE(timers.IsActive(1));
        EXPECT_EQ(timers.Period(2), 200);
        // The total carries over between the models: 1 after the first pass and 2 after the
        // second.
        ServeQueries(meter, model + 1);
        Deliver(link, 12);
        EXPECT_EQ(link.Buffer(), "+1.234E-03\r\n");
        EXPECT_EQ(link.Window().Monitor().DisplayText(),
                  model == 0 ? "+1.234E-03\r" : "+1.234E-03\r\n");
        // An accepted reading ends the looks and starts the query timer again, so the two timers
        // take turns.
        cycle.OnTimer(2);
        EXPECT_EQ(accepted, std::vector<float>{0.001234f}) << model;
        EXPECT_EQ(cycle.Attempts(), 1);
        EXPECT_FALSE(timers.IsActive(2));
        EXPECT_TRUE(timers.IsActive(1));
    }
}

// A French desktop gives the process a decimal comma; the simulated meter still answers as a
// real one does.
TEST_F(SimulatedMeterTest, ReplyKeepsItsDecimalPointUnderACommaLocale) {
    labtest::ScopedCommaLocale comma;
    if (!comma.Switch()) GTEST_SKIP() << labtest::NO_COMMA_LOCALE;
    CLabmasterLink link(instruments.Meter(0, 0));
    cycle.SetLink(&link);
    cycle.Start();
    cycle.OnTimer(1);
    // The meter writes its reply during this call, so the comma locale has to be in force until
    // then; restoring it sooner would make the test prove nothing.
    ServeQueries(meter, 1);
    Deliver(link, 12);
    comma.Restore();
    EXPECT_EQ(link.Buffer(), "+1.234E-03\r\n");
}

TEST_F(SimulatedMeterTest, SilentOrOutOfRangeMeterIsGivenUpAfterTenLooks) {
    struct Case {
        lab::SimPowerMeter::Mode mode;
        float watts;
    };
    // The three cases fail for different reasons: no reply, a readable value that the accept rule
    // refuses, and a reply that gives no acceptable reading. The cycle has to handle them alike.
    for (const Case c : {Case{lab::SimPowerMeter::Mode::Silent, 0.001f},
                         Case{lab::SimPowerMeter::Mode::Normal, 0.031f},
                         Case{lab::SimPowerMeter::Mode::Garbage, 0.001f}}) {
        meter.SetMode(c.mode);
        watts = c.watts;
        missing = 0;
        CLabmasterLink link(instruments.Meter(0, 0));
        cycle.SetLink(&link);
        cycle.OnTimer(1);
        ServeQueries(meter, meter.Queries() + 1);
        if (c.mode != lab::SimPowerMeter::Mode::Silent) Deliver(link, 11);
        // Ten looks without an acceptable reading leave the look timer running; the eleventh gives
        // up, reports the reading missing once and goes back to the query timer.
        for (int look = 1; look <= 10; ++look) {
            cycle.OnTimer(2);
            EXPECT_TRUE(timers.IsActive(2));
        }
        EXPECT_EQ(missing, 0);
        cycle.OnTimer(2);
        EXPECT_EQ(missing, 1);
        EXPECT_EQ(cycle.Attempts(), 11);
        EXPECT_FALSE(timers.IsActive(2));
        EXPECT_TRUE(timers.IsActive(1));
        EXPECT_TRUE(accepted.empty());
    }
}

TEST_F(SimulatedMeterTest, DelayedReplyIsSentWhenDue) {
    meter.SetDelayMs(500);
    CLabmasterLink link(instruments.Meter(0, 0));
    link.Query();
    ServeQueries(meter, 1);
    // Service returns how many replies it sent: none while the reply is held back, then one when
    // the 500 ms have passed.
    EXPECT_EQ(meter.Service(clock.NowMs()), 0);
    clock.Advance(500);
    EXPECT_EQ(meter.Service(clock.NowMs()), 1);
    Deliver(link, 12);
    EXPECT_FLOAT_EQ(link.Parse(), 0.001234f);
}

TEST_F(SimulatedMeterTest, FreshReadingsOnlyIgnoresTheReplyToTheLastQuery) {
    // In both passes a reply of 0.001 is already in the buffer when the second query goes out.
    // Without the rule the first look accepts it; with the rule that look finds nothing, and 0.002
    // is accepted once it arrives.
    for (const bool fresh : {false, true}) {
        accepted.clear();
        MeterQueryCycle::Rules rules{.accept = [](float v) { return v < 0.03f; },
                                     .onAccepted = [this](float v) { accepted.push_back(v); }};
        rules.freshReadingsOnly = fresh;
        MeterQueryCycle cycle(timers, rules);
        CLabmasterLink link(instruments.Meter(0, 0));
        cycle.SetLink(&link);
        watts = 0.001f;
        link.Query();
        ServeQueries(meter, meter.Queries() + 1);
        Deliver(link, 12);
        watts = 0.002f;
        cycle.OnTimer(1);  // the meter has not answered yet
        cycle.OnTimer(2);
        EXPECT_EQ(accepted, fresh ? std::vector<float>{} : std::vector<float>{0.001f});
        // The pending query is served in the other pass too. Left in the terminal, it would
        // satisfy the next pass's wait before that pass had sent its own.
        ServeQueries(meter, meter.Queries() + 1);
        Deliver(link, 24);
        if (!fresh) continue;
        cycle.OnTimer(2);
        EXPECT_EQ(accepted, std::vector<float>{0.002f});
    }
}

TEST_F(ComPathFixture, APortLockedByAnotherProgramShowsThePortError) {
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    // flock ties the lock to this opening of the terminal, so the link's separate opening
    // conflicts with it even though both are in one process.
    ASSERT_EQ(::flock(slave, LOCK_EX | LOCK_NB), 0);
    instruments.SetComPortPath(0, name);
    {
        // The scope ends this link before the lock is released, so the second link shows the
        // effect of a fresh opening.
        CLabmasterLink link(instruments.Meter(0, 0));
        EXPECT_EQ(link.Window().Monitor().StatusText(),
                  std::string("Erreur de connexion au port COM1 !") +
                      lab::SerialPortAdvice(name, EWOULDBLOCK));
        EXPECT_FALSE(link.Window().Monitor().Port().IsOpen());
    }
    ::flock(slave, LOCK_UN);
    {
        CLabmasterLink link(instruments.Meter(0, 0));
        EXPECT_TRUE(link.Window().Monitor().Port().IsOpen());
    }
    ::close(slave);
    ::close(master);
}

TEST_F(ComPathFixture, UnopenablePortGivesAnInertLink) {
    instruments.SetComPortPath(1, "/nonexistent/tty");
    CLabmasterLink link(instruments.Meter(1, 1));
    EXPECT_EQ(
        link.Window().Monitor().StatusText(),
        "Erreur de connexion au port COM2 !" + lab::SerialPortAdvice("/nonexistent/tty", ENOENT));
    // On a port that did not open, querying, ticking and parsing must all be harmless and yield no
    // reading.
    link.Query();
    link.Window().Monitor().OnTimer(99);
    EXPECT_EQ(link.Parse(), lab::NO_VALUE);

    lab::ManualTimerControl timers;
    int missing = 0;
    MeterQueryCycle cycle(timers,
                          {.accept = [](float) { return true; }, .onMissing = [&] { ++missing; }});
    cycle.SetLink(&link);
    cycle.OnTimer(1);
    // The cycle runs as it would with a silent meter: ten looks, then the eleventh reports the
    // reading missing.
    for (int i = 0; i < 11; ++i) cycle.OnTimer(2);
    EXPECT_EQ(missing, 1);
}

TEST(MeterQueryCycle, WithoutALinkStopsAtTheQueryTimer) {
    lab::ManualTimerControl timers;
    int looks = 0;
    MeterQueryCycle cycle(
        timers, {.accept = [](float) { return true; }, .onLook = [&](float) { ++looks; }});
    cycle.Start();
    // The return value tells whether the timer belongs to the cycle, not whether a query was sent:
    // timer 1 is its own even without a link, and timer 10 is not.
    EXPECT_TRUE(cycle.OnTimer(1));
    EXPECT_TRUE(timers.Active().empty());
    EXPECT_FALSE(cycle.OnTimer(10));
    EXPECT_EQ(looks, 0);
}

// A terminal whose far end the test writes itself.
class RawTerminalTest : public ComPathFixture {
protected:
    void SetUp() override {
        char name[128];
        // The test keeps its own descriptor on the slave side, so the terminal stays usable
        // between one link and the next.
        ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
        instruments.SetComPortPath(0, name);
    }
    void TearDown() override {
        // The hang-up test closes the master itself and sets it to -1, so it must not be closed
        // again here.
        if (master >= 0) ::close(master);
        ::close(slave);
    }
    void Send(const std::string& text) {
        ASSERT_EQ(::write(master, text.data(), text.size()), ssize_t(text.size()));
    }
    int master = -1;
    int slave = -1;
};

TEST_F(RawTerminalTest, StatusLineAndLineFeedsPerModel) {
    for (int model : {0, 1}) {
        CLabmasterLink link(instruments.Meter(model, 0));
        // The connection time runs from the creation of the link, so this step shows up as
        // 00:00:05 in the status line.
        clock.Advance(5000);
        Send("a\nb\n");
        Deliver(link, 4);
        const lab::SerialMonitor& monitor = link.Window().Monitor();
        EXPECT_EQ(link.Buffer(), "a\nb\n");
        // The first model's display drops line feeds, but the buffer keeps them, and the status
        // line counts the buffer's 4 characters.
        EXPECT_EQ(monitor.DisplayText(), model == 0 ? "ab" : "a\nb\n");
        EXPECT_EQ(monitor.StatusText(),
                  model == 0 ? "Connecté à COM1:1200,8,'N',1 depuis 00:00:05\n(L) Le buffer "
                               "contient 4 caractère(s)."
                             : "Connecté à COM1:2400,8,'N',1 depuis 00:00:05\n(U) Le buffer "
                               "contient 4 caractère(s).");
    }
}

TEST_F(RawTerminalTest, LongBufferKeepsItsLastTwentyCharacters) {
    CLabmasterLink link(instruments.Meter(0, 0));
    std::string text;
    for (int i = 0; i < 1001; ++i) text += char('A' + i % 26);
    Send(text);
    const int64_t before = clock.NowMs();
    DeliverUntil(link, [&] { return link.Window().Monitor().StatusText()[0] == 'I'; });
    // Of 1001 characters the last 20 begin at index 981.
    EXPECT_EQ(link.Buffer(), text.substr(1001 - 20));
    EXPECT_EQ(link.Window().Monitor().StatusText(), "Initialisation buffer ...");
    // Cutting the buffer includes a pause of 200 ms on the manual clock, although the test itself
    // does not advance it.
    EXPECT_EQ(clock.NowMs() - before, 200);
}

TEST_F(RawTerminalTest, DisplayWithSixLineEndsIsCut) {
    CLabmasterLink link(instruments.Meter(1, 0));
    Send("1\r\n2\r\n3\r\n4");
    Deliver(link, 10);
    // The text holds six line-end characters, because carriage returns and line feeds count
    // separately. The display is cut to its last lines behind an ellipsis, while the buffer stays
    // whole for parsing.
    EXPECT_EQ(link.Window().Monitor().DisplayText(), "... 3\r\n4");
    EXPECT_EQ(link.Buffer(), "1\r\n2\r\n3\r\n4");
}

TEST_F(RawTerminalTest, DisplayWithoutLineEndsStaysBounded) {
    CLabmasterLink link(instruments.Meter(0, 0));
    std::string noise(2100, 'x');
    // The single y at the end marks the moment when everything has reached the display; the
    // buffer's length would not do, as a long buffer is cut back.
    noise[2099] = 'y';
    Send(noise);
    DeliverUntil(link, [&] {
        const std::string& text = link.Window().Monitor().DisplayText();
        return !text.empty() && text.back() == 'y';
    });
    const std::string& display = link.Window().Monitor().DisplayText();
    // The limit includes the four characters of the ellipsis and space put in front.
    EXPECT_EQ(display.size(), lab::SerialMonitor::DISPLAY_LIMIT);
    EXPECT_EQ(display.substr(0, 5), "... x");
}

// A reply that reached the port before the query but was not read yet answers an earlier
// query: the query takes it in first, so it is never read as its own.
TEST_F(RawTerminalTest, WhatArrivedBeforeTheQueryIsNeverItsReply) {
    CLabmasterLink link(instruments.Meter(0, 0));
    Send("+4.000E-03\r\n");
    // Waits until the bytes are ready at the port but does not read them, so that Query itself has
    // to take them in.
    pollfd fd{link.Window().Monitor().Port().Descriptor(), POLLIN, 0};
    ASSERT_EQ(::poll(&fd, 1, 1000), 1);
    link.Query();
    EXPECT_EQ(link.Buffer(), "+4.000E-03\r\n") << "taken in, shown, kept in the buffer";
    // Parse considers the whole buffer and finds the earlier reply; ParseSinceQuery considers only
    // what came after the query and finds nothing yet.
    EXPECT_FLOAT_EQ(link.Parse(), 0.004f);
    EXPECT_EQ(link.ParseSinceQuery(), lab::NO_VALUE);
    char query = 0;
    // The query byte is taken from the far end to show that Query still sent it after reading the
    // old reply.
    ASSERT_EQ(::read(master, &query, 1), 1);
    EXPECT_EQ(query, 'r');
    Send("+5.000E-03\r\n");
    Deliver(link, 24);
    EXPECT_FLOAT_EQ(link.ParseSinceQuery(), 0.005f);
}

// A reply may still come until it ends its line or REPLY_LIMIT_MS have passed; a cycle that
// awaits late replies holds its next query back until then, and says so.
TEST_F(RawTerminalTest, AQueryWaitsWhileTheReplyBeforeItMayStillCome) {
    CLabmasterLink link(instruments.Meter(0, 0));
    EXPECT_FALSE(link.ReplyMayStillCome()) << "no query yet";
    lab::ManualTimerControl timers;
    int told = 0;
    MeterQueryCycle cycle{timers,
                          {.accept = [](float) { return true; },
                           .restartQuery = false,
                           .freshReadingsOnly = true,
                           .awaitLateReply = true,
                           .onLateReply = [&] { ++told; }}};
    cycle.SetLink(&link);
    cycle.QueryNow();
    EXPECT_TRUE(timers.IsActive(MeterQueryCycle::LOOK_TIMER));
    // Counting from 0 up to and including MAX_LOOKS makes one look more than the maximum, and that
    // last one gives up.
    for (int look = 0; look <= MeterQueryCycle::MAX_LOOKS; ++look) {
        clock.Advance(MeterQueryCycle::LOOK_PERIOD_MS);
        cycle.OnTimer(MeterQueryCycle::LOOK_TIMER);
    }
    EXPECT_FALSE(timers.IsActive(MeterQueryCycle::LOOK_TIMER)) << "given up";
    EXPECT_TRUE(link.ReplyMayStillCome());

    // The reply is still possible, so this tick sends nothing: it reports the wait and leaves the
    // query timer running for another try.
    cycle.OnTimer(MeterQueryCycle::QUERY_TIMER);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(timers.IsActive(MeterQueryCycle::QUERY_TIMER)) << "asks again later";
    EXPECT_FALSE(timers.IsActive(MeterQueryCycle::LOOK_TIMER));
    // Half a reply without its line end does not settle the matter; the query stays held back
    // until the line is complete.
    Send("+6.0");
    Deliver(link, 4);
    EXPECT_TRUE(link.ReplyMayStillCome()) << "a reply still arriving";
    Send("00E-03\r\n");
    Deliver(link, 12);
    EXPECT_FALSE(link.ReplyMayStillCome()) << "the late reply has come";
    // Taken before the query goes out, because the limit is counted from then and sending the byte
    // itself moves the clock by 3 ms.
    const int64_t queried = clock.NowMs();
    cycle.OnTimer(MeterQueryCycle::QUERY_TIMER);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(timers.IsActive(MeterQueryCycle::LOOK_TIMER)) << "the next query went out";
    EXPECT_EQ(link.ParseSinceQuery(), lab::NO_VALUE) << "the late reply is not this query's";

    // A reply that never comes holds the next query back no longer than the limit.
    for (int look = 0; look <= MeterQueryCycle::MAX_LOOKS; ++look) {
        clock.Advance(MeterQueryCycle::LOOK_PERIOD_MS);
        cycle.OnTimer(MeterQueryCycle::LOOK_TIMER);
    }
    // Moves the clock to one millisecond before the limit, whatever time the looks have used, so
    // that the next single step crosses it.
    clock.Advance(queried + CLabmasterLink::REPLY_LIMIT_MS - 1 - clock.NowMs());
    EXPECT_TRUE(link.ReplyMayStillCome());
    clock.Advance(1);
    EXPECT_FALSE(link.ReplyMayStillCome());
}

TEST_F(RawTerminalTest, AHungUpLineIsNoLongerShownAsConnected) {
    for (int model : {0, 1}) {
        // On the second pass the old terminal has lost its far end, so a new pair is opened and
        // the port path is pointed at it.
        if (master < 0) {
            char name[128];
            ASSERT_EQ(::close(slave), 0);
            ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
            instruments.SetComPortPath(0, name);
        }
        CLabmasterLink link(instruments.Meter(model, 0));
        Send("+1.000E-03\r\n");
        Deliver(link, 12);
        lab::SerialMonitor& monitor = link.Window().Monitor();
        ASSERT_EQ(monitor.StatusText().rfind("Connecté à COM1", 0), 0u) << monitor.StatusText();
        EXPECT_TRUE(link.Reachable());

        ASSERT_EQ(::close(master), 0);
        // Marks the descriptor as closed, both for the next pass and for TearDown.
        master = -1;
        // Several ticks are made because the error must stay: a later tick may not bring back the
        // connected status with its running time.
        for (int tick = 0; tick < 3; ++tick) {
            clock.Advance(1000);
            monitor.OnTimer(99);
            EXPECT_EQ(monitor.StatusText(), "Erreur de connexion au port COM1 !") << tick;
        }
        EXPECT_TRUE(link.LineLost());
        EXPECT_FALSE(link.Reachable());
        EXPECT_EQ(link.Buffer(), "+1.000E-03\r\n") << "what arrived before stays";
    }
}

TEST_F(RawTerminalTest, ClosingReleasesThePort) {
    { CLabmasterLink first(instruments.Meter(0, 0)); }
    CLabmasterLink second(instruments.Meter(0, 0));
    // The status line is empty until the first timer tick, so an empty text here means that the
    // port opened without an error.
    EXPECT_EQ(second.Window().Monitor().StatusText(), "");
    EXPECT_TRUE(second.Window().Monitor().Port().IsOpen());
    // Even a second opening inside the same process must be refused, since the lock belongs to the
    // opening and not to the process.
    lab::SerialPort other;
    EXPECT_FALSE(other.Open(instruments.ComPortPath(0)))
        << "the port in use is refused, even to root";
}

}  // namespace
