/*
 * Checks the motor card class at two levels. ScriptedCard puts a recording bus under it, answers
 * reads from a queue and compares the exact bytes written to the ports; SimulatedStage runs it
 * against a stage that moves as the manual clock advances. On these simulated buses the card does
 * nothing until Check has succeeded, so most tests call Check first and then clear the log to see
 * only the operation of interest. Two further tests go through the driver and registry, where the
 * constructor does the checking itself.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "pattern/instruments/C832DX.h"
#include "shared/core/Clock.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CardTransport.h"
#include "shared/instruments/PortDriver.h"
#include "shared/instruments/RegistryStore.h"
#include "shared/instruments/sim/SimWorld.h"
#include "tests/support/RecordingBus.h"

namespace {

using goniax::C832DX;
using labtest::RecordingBus;

// A clock that moves on by 1 ms each time it is read, so bounded busy waits run out.
class SteppingClock : public lab::ManualClock {
public:
    int64_t NowMs() override {
        Advance(1);
        return ManualClock::NowMs();
    }
};

// A card that is never busy and answers data reads (select 0x81/0x83) from a queue.
class ScriptedCard : public ::testing::Test {
protected:
    void SetUp() override {
        // The answer depends on the last select byte written to 0x210. Masking bit 7 makes 0x87
        // and 0x07 both select the overtravel status, and 0x81 takes the next queued byte. With an
        // empty queue, or on another port, the read falls through to the busy value, so a test
        // that queues too few bytes gets zeros rather than an error.
        bus.reader = [this](uint16_t port) -> uint8_t {
            if (port == 0x211 && (bus.LastWritten(0x210) & 0x7F) == 0x07) return overtravel;
            if (port == 0x211 && bus.LastWritten(0x210) == 0x81 && !data.empty()) {
                const uint8_t b = data.front();
                data.pop_front();
                return b;
            }
            return busy;
        };
    }
    // Command and data bytes written to 0x211.
    std::vector<uint8_t> Sent() const { return bus.Written(0x211); }

    // The bus is declared before the transport because the transport keeps its address.
    RecordingBus bus;
    std::deque<uint8_t> data;
    uint8_t busy = 0;
    uint8_t overtravel = 0;
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};
    lab::CardTransport transport{{lab::BusKind::Sim, &bus, nullptr, nullptr}};
};

TEST_F(ScriptedCard, NotReadyUntilChecked) {
    C832DX card(29600, transport);
    EXPECT_TRUE(card.IsConnected());
    EXPECT_FALSE(card.m_ready);
    EXPECT_TRUE(bus.log.empty());
    EXPECT_EQ(card.ReadPosition(1), lab::NO_VALUE);
    EXPECT_FALSE(card.IsMotionComplete(1));
    card.MoveAbsolute(1, 5.0f);
    card.MoveRelative(1, 5.0f);
    card.SetSpeed(1, 100.0f);
    EXPECT_TRUE(bus.log.empty());
    // 100 is the starting factor, not the speed passed in: a stored speed of 100 would give 100 /
    // 3.6 = 27.78. An unchecked card therefore drops the new speed entirely instead of keeping it
    // for later.
    EXPECT_FLOAT_EQ(card.m_speedFactor[0], 100.0f);
    EXPECT_EQ(card.m_counts[3], 29600);
}

TEST_F(ScriptedCard, MoveAbsoluteSendsHighWordFirst) {
    C832DX card(29600, transport);
    ASSERT_TRUE(card.Check(1));
    bus.log.clear();
    card.MoveAbsolute(1, -30.0f);
    // -30 x 29600 = -888000, which is 0xFFF27340 in two's complement. Three command bytes come
    // first, then the four target bytes from the highest down, then 0x01, which starts the move.
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{0x1F, 0x00, 0x02, 0xFF, 0xF2, 0x73, 0x40, 0x01}));
    // One select byte goes out before each of the eight bytes above. Within a 16-bit word 0x80
    // goes with the high byte and 0x81 with the low byte, and the single-byte commands use 0x80.
    EXPECT_EQ(bus.Written(0x210),
              (std::vector<uint8_t>{0x80, 0x80, 0x81, 0x80, 0x81, 0x80, 0x81, 0x80}));
}

TEST_F(ScriptedCard, SetSpeedStoresTheFactorAndSendsTheVelocity) {
    C832DX card(29600, transport);
    ASSERT_TRUE(card.Check(1));
    bus.log.clear();
    card.SetSpeed(1, 10.0f);
    // The factor is the speed in degrees per minute divided by 3.6, so 360 gives 100. The velocity
    // is that factor times the counts: 2.7777 x 29600 = 82222.2, cut to a whole number.
    EXPECT_FLOAT_EQ(card.m_speedFactor[0], 2.7777777f);
    // 82222 = 0x0001412E; no start command.
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{0x1F, 0x00, 0x08, 0x00, 0x01, 0x41, 0x2E}));
    bus.log.clear();
    card.SetSpeed(1, 360.0f);
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{0x1F, 0x00, 0x08, 0x00, 0x2D, 0x2A, 0x80}));
}

TEST_F(ScriptedCard, EverySliderSpeedSendsTheTruncatedVelocity) {
    C832DX card(29600, transport);
    ASSERT_TRUE(card.Check(1));
    // Multiples of 9 are the delicate speeds: their velocity is a whole number, so a rounding
    // error just below it would be truncated to one count less.
    for (int speed = 10; speed <= 360; ++speed) {
        bus.log.clear();
        card.SetSpeed(1, float(speed));
        const std::vector<uint8_t> sent = Sent();
        // This has to be an ASSERT because the next lines index up to sent[6].
        ASSERT_EQ(sent.size(), 7u) << speed;
        const uint32_t velocity =
            uint32_t(sent[3]) << 24 | uint32_t(sent[4]) << 16 | uint32_t(sent[5]) << 8 | sent[6];
        // 29600 counts x speed / 3.6 = 74000 x speed / 9, truncated.
        EXPECT_EQ(velocity, uint32_t(74000 * speed / 9)) << speed << " degrees per minute";
    }
    EXPECT_EQ(card.m_speedFactor[0], 100.0f);
    // InitAxis reloads the velocity of the speed last set.
    card.SetSpeed(1, 99.0f);
    bus.log.clear();
    card.InitAxis(1);
    const std::vector<uint8_t> sent = Sent();
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(sent.end() - 4, sent.end()),
              (std::vector<uint8_t>{0x00, 0x0C, 0x6B, 0xB0}));  // 814000
}

TEST_F(ScriptedCard, ReadPositionCombinesTwoSignedWords) {
    C832DX card(29600, transport);
    ASSERT_TRUE(card.Check(1));
    struct Case {
        std::deque<uint8_t> bytes;
        float degrees;
    };
    for (const Case& c :
         {Case{{0x00, 0x00, 0x73, 0xA0}, 1.0f}, Case{{0xFF, 0xFF, 0x8C, 0x60}, -1.0f},
          Case{{0x00, 0x0D, 0x8C, 0xC0}, 30.0f}}) {
        // The bytes arrive high word first: 0x000073A0 is 29600 counts, or 1 degree. In the third
        // case the low word 0x8CC0 has its top bit set; taken as a negative number without
        // correction it would lose 65536 counts and give 27.8 degrees instead of 30.
        data = c.bytes;
        bus.log.clear();
        EXPECT_FLOAT_EQ(card.ReadPosition(1), c.degrees);
        EXPECT_EQ(Sent(), std::vector<uint8_t>{0x0A});
    }
}

TEST_F(ScriptedCard, MotionCompleteIsBit10OfTheSecondWord) {
    C832DX card(29600, transport);
    ASSERT_TRUE(card.Check(1));
    // The same value 0x0400 is tried in both words: in the second it means complete, in the first
    // it must be ignored.
    data = {0x00, 0x00, 0x04, 0x00};
    EXPECT_TRUE(card.IsMotionComplete(1));
    data = {0x04, 0x00, 0x00, 0x00};
    EXPECT_FALSE(card.IsMotionComplete(1));
}

TEST_F(ScriptedCard, OvertravelStatusBits) {
    C832DX card(29600, transport);
    struct Case {
        int axis;
        uint8_t status;
        int expected;
    };
    // The two axes have opposite senses. Axis 1 is in overtravel when bit 0 is set, axis 2 when
    // bit 1 is clear, so a status of 0x00 is fine for axis 1 but an alarm for axis 2. The result
    // is the axis number, or 0 for none. No Check comes first, so the status can be read from a
    // card that is not ready.
    for (const Case c : {Case{1, 0x01, 1}, Case{1, 0xFF, 1}, Case{1, 0x00, 0}, Case{2, 0x00, 2},
                         Case{2, 0x01, 2}, Case{2, 0x02, 0}}) {
        overtravel = c.status;
        EXPECT_EQ(card.Overtravel(c.axis), c.expected) << c.axis << " " << int(c.status);
    }
    EXPECT_EQ(bus.LastWritten(0x210), 0x87);
}

TEST_F(ScriptedCard, CheckOvertravelStopsAndSwitchesTheMotorOff) {
    C832DX card(29600, transport);
    ASSERT_TRUE(card.Check(1));
    overtravel = 0x00;
    EXPECT_EQ(card.CheckOvertravel(1), 0);
    overtravel = 0x01;
    bus.log.clear();
    EXPECT_EQ(card.CheckOvertravel(1), 1);
    // These are the bytes of StopAbrupt followed by those of MotorOff, in that order: the movement
    // is ended before the motor loses its power.
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{0x1F, 0x02, 0x00, 0, 0, 0, 0, 0x01,  //
                                            0x1F, 0x01, 0x00, 0, 0, 0, 0, 0x01}));
}

TEST_F(ScriptedCard, EachOperationSendsItsCommandBytes) {
    struct Case {
        const char* name;
        std::function<void(C832DX&)> operation;
        std::vector<uint8_t> bytes;
    };
    // The expected bytes include effects that the names do not show: SetCountsPerUnit also sends a
    // relative move of zero, with the same layout as MoveRelative. For MoveRelative itself, -0.5 x
    // 29600 = -14800, which is 0xFFFFC630.
    const std::vector<Case> cases = {
        {"Reset", [](C832DX& c) { c.Reset(1); }, {0x00}},
        {"ClearInterrupts", [](C832DX& c) { c.ClearInterrupts(1); }, {0x1D, 0, 0, 0x1C, 0, 0}},
        {"SetCountsPerUnit",
         [](C832DX& c) { c.SetCountsPerUnit(1, 1000); },
         {0x1F, 0x00, 0x03, 0, 0, 0, 0, 0x01}},
        {"MoveRelative",
         [](C832DX& c) { c.MoveRelative(1, -0.5f); },
         {0x1F, 0x00, 0x03, 0xFF, 0xFF, 0xC6, 0x30, 0x01}},
        {"StopSmooth", [](C832DX& c) { c.StopSmooth(1); }, {0x1F, 0x04, 0x00, 0, 0, 0, 0, 0x01}},
        {"StopAbrupt", [](C832DX& c) { c.StopAbrupt(1); }, {0x1F, 0x02, 0x00, 0, 0, 0, 0, 0x01}},
        {"MotorOff", [](C832DX& c) { c.MotorOff(1); }, {0x1F, 0x01, 0x00, 0, 0, 0, 0, 0x01}},
        {"DefineOrigin", [](C832DX& c) { c.DefineOrigin(1); }, {0x02}},
    };
    for (const Case& c : cases) {
        // A fresh card for each case keeps the counts changed by SetCountsPerUnit from scaling the
        // relative move that follows in the table.
        C832DX card(29600, transport);
        ASSERT_TRUE(card.Check(1));
        bus.log.clear();
        c.operation(card);
        EXPECT_EQ(Sent(), c.bytes) << c.name;
    }
}

TEST_F(ScriptedCard, NewCountsScaleLaterMoves) {
    C832DX card(29600, transport);
    ASSERT_TRUE(card.Check(1));
    card.SetCountsPerUnit(1, 1000);
    EXPECT_EQ(card.m_counts[0], 1000);
    // Counts are kept per axis, so the change to axis 1 must leave axis 2 at the value given to
    // the constructor.
    EXPECT_EQ(card.m_counts[1], 29600);
    bus.log.clear();
    card.MoveAbsolute(1, 2.5f);  // 2500 = 0x09C4
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{0x1F, 0x00, 0x02, 0x00, 0x00, 0x09, 0xC4, 0x01}));
}

TEST_F(ScriptedCard, InitAxisLoadsEveryParameterInOrder) {
    C832DX card(29600, transport);
    ASSERT_TRUE(card.Check(1));
    bus.log.clear();
    card.InitAxis(1);
    // The sequence opens with the bytes of Reset and ClearInterrupts. Four 16-bit parameters
    // follow (1000, 100, 1000, 1000), then the single byte 0x04, then two 32-bit values: 500 and
    // the velocity 2960000, which is the starting factor 100 x 29600. Since the velocity comes
    // last, a test can find it in the final four bytes.
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{0x00,                                      //
                                            0x1D, 0x00, 0x00, 0x1C, 0x00, 0x00,        //
                                            0x1E, 0x00, 0x08, 0x03, 0xE8,              //
                                            0x1E, 0x00, 0x04, 0x00, 0x64,              //
                                            0x1E, 0x00, 0x02, 0x03, 0xE8,              //
                                            0x1E, 0x00, 0x01, 0x03, 0xE8,              //
                                            0x04,                                      //
                                            0x1F, 0x00, 0x20, 0x00, 0x00, 0x01, 0xF4,  //
                                            0x1F, 0x00, 0x08, 0x00, 0x2D, 0x2A, 0x80}));
}

TEST_F(ScriptedCard, AxesThreeAndFourUseTheSecondPairAndProcessor) {
    C832DX card(29600, transport);
    // Axis 4 is checked before axis 3 so that the card is left selected for the other processor.
    // The move on axis 4 must then begin by writing 0x82 again instead of relying on the earlier
    // selection.
    ASSERT_TRUE(card.Check(4));
    EXPECT_EQ(bus.LastWritten(0x212), 0x82);
    ASSERT_TRUE(card.Check(3));
    EXPECT_EQ(bus.LastWritten(0x212), 0x81);
    bus.log.clear();
    card.MoveRelative(4, 1.0f);
    EXPECT_EQ(bus.Written(0x213),
              (std::vector<uint8_t>{0x1F, 0x00, 0x03, 0x00, 0x00, 0x73, 0xA0, 0x01}));
    EXPECT_EQ(bus.Written(0x212).front(), 0x82);
    // Nothing may reach the first pair of ports, which serves axes 1 and 2.
    EXPECT_TRUE(bus.Written(0x211).empty());
}

TEST_F(ScriptedCard, ABusyProcessorFailsTheCheckAfter3Ms) {
    // With the fixture's clock standing still the busy wait would have no end, so this one
    // replaces it for the length of the test.
    SteppingClock stepping;
    lab::ScopedClock scoped(stepping);
    busy = 0x01;
    C832DX card(29600, transport);
    EXPECT_FALSE(card.Check(1));
    EXPECT_FALSE(card.m_ready);
    EXPECT_EQ(bus.LastWritten(0x210), 0x81);
    const int64_t before = stepping.NowMs();
    busy = 0x00;
    EXPECT_TRUE(card.Check(1));
    // The final reading of the clock itself costs 1 ms, which leaves at most 3 for the check. A
    // failed check does not block later ones: the same card becomes ready once it is no longer
    // busy.
    EXPECT_LE(stepping.NowMs() - before, 4);
}

TEST(C832DXDevice, ConstructorChecksAxesOneAndThreeThroughDriverX) {
    lab::RegistryStore registry;
    const std::string key = "System\\CurrentControlSet\\Services\\DriverX\\Parameters\\c832";
    // The device's parameters are looked up under this key. PortBase 0x210 with PortCount 4 covers
    // 0x210 to 0x213, the two pairs of ports that the card uses.
    registry.CreateKey("System\\CurrentControlSet\\Services\\DriverX");
    registry.CreateKey(key);
    registry.Set(key, "PortBase", 0x210);
    registry.Set(key, "PortCount", 4);
    RecordingBus bus;
    lab::PortDriver driver(registry, bus);
    lab::CardTransport transport{{lab::BusKind::Device, nullptr, &driver, &registry}};
    C832DX card(29600, transport);
    EXPECT_TRUE(card.m_connected);
    // Nobody has called Check here: through the driver the constructor checks one axis of each
    // processor itself, with a single byte 0x81 on each select port.
    EXPECT_TRUE(card.m_ready);
    EXPECT_EQ(bus.Written(0x210), std::vector<uint8_t>{0x81});
    EXPECT_EQ(bus.Written(0x212), std::vector<uint8_t>{0x81});
}

TEST(C832DXDevice, NotConnectedDoesNothing) {
    lab::RegistryStore registry;
    RecordingBus bus;
    lab::PortDriver driver(registry, bus);
    lab::CardTransport transport{{lab::BusKind::Device, nullptr, &driver, &registry}};
    std::vector<std::string> messages;
    // The handler must be in place before the card is built, because the constructor is where the
    // connection fails and the message is sent.
    transport.messages = [&](const std::string& m) { messages.push_back(m); };
    C832DX card(29600, transport);
    EXPECT_FALSE(card.IsConnected());
    EXPECT_FALSE(card.Check(1));
    card.Reset(1);
    card.ClearInterrupts(1);
    EXPECT_EQ(card.ReadPosition(1), lab::NO_VALUE);
    // The calls made after the failure stay silent, so there is one message in all. ASSERT guards
    // the access to messages[0] below.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Device: c832\n"), std::string::npos);
    EXPECT_NE(messages[0].find("Port Count: 0X4\n"), std::string::npos);
    EXPECT_TRUE(bus.log.empty());
}

// The card class against the simulated stage.
class SimulatedStage : public ::testing::Test {
protected:
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};
    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
    lab::CardTransport transport{{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}};
    // Declared last because it is built from the transport, which in turn points to the world's
    // bus.
    C832DX card{29600, transport};
};

TEST_F(SimulatedStage, MoveReachesItsTargetOverTime) {
    ASSERT_TRUE(card.Check(1));
    card.InitAxis(1);
    card.SetSpeed(1, 360.0f);
    EXPECT_TRUE(card.IsMotionComplete(1));
    card.MoveAbsolute(1, 10.0f);
    // At 6 degrees per second half a second covers at most 3 of the 10 degrees, so the stage must
    // be under way but not there. The 3 seconds added later are ample for the rest.
    clock.Advance(500);
    EXPECT_FALSE(card.IsMotionComplete(1));
    const float midway = card.ReadPosition(1);
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 10.0f);
    clock.Advance(3000);
    EXPECT_TRUE(card.IsMotionComplete(1));
    EXPECT_FLOAT_EQ(card.ReadPosition(1), 10.0f);
}

TEST_F(SimulatedStage, SlowerSpeedTakesLonger) {
    ASSERT_TRUE(card.Check(1));
    card.InitAxis(1);
    card.SetSpeed(1, 60.0f);  // 1 degree per second
    card.MoveRelative(1, 5.0f);
    clock.Advance(4000);
    EXPECT_FALSE(card.IsMotionComplete(1));
    // The tolerance of 0.2 degree covers the start of the move, when the stage has not yet reached
    // 1 degree per second.
    EXPECT_NEAR(card.ReadPosition(1), 4.0f, 0.2f);
    clock.Advance(1500);
    EXPECT_TRUE(card.IsMotionComplete(1));
}

TEST_F(SimulatedStage, OriginAndOvertravelAtTheStageLimit) {
    ASSERT_TRUE(card.Check(1));
    card.InitAxis(1);
    world.Stage().PlaceStage(1, 170.0);
    card.DefineOrigin(1);
    EXPECT_FLOAT_EQ(card.ReadPosition(1), 0.0f);
    card.MoveRelative(1, 100.0f);
    // The limit is 10 degrees away. One second at 6 degrees per second stays short of it, three
    // seconds go past it. Positions now count from the new origin, so the true limit of 180 reads
    // as 10.
    clock.Advance(1000);
    EXPECT_EQ(card.CheckOvertravel(1), 0);
    clock.Advance(2000);
    EXPECT_EQ(card.CheckOvertravel(1), 1);
    EXPECT_FALSE(world.Stage().Moving(1));
    EXPECT_FALSE(world.Stage().MotorOn(1));
    EXPECT_GE(card.ReadPosition(1), 10.0f);
}

TEST_F(SimulatedStage, WaitMotionEndAfterASmoothStop) {
    ASSERT_TRUE(card.Check(1));
    card.InitAxis(1);
    card.MoveRelative(1, 100.0f);
    clock.Advance(2000);
    card.StopSmooth(1);
    // The manual clock does not run by itself, so the wait has to move it on while it polls. The
    // unchanged position one second later shows that the stage was really at rest when the wait
    // returned.
    EXPECT_TRUE(card.WaitMotionEnd(1));
    EXPECT_TRUE(card.IsMotionComplete(1));
    const float stopped = card.ReadPosition(1);
    clock.Advance(1000);
    EXPECT_EQ(card.ReadPosition(1), stopped);
    // Two seconds at 6 degrees per second make at most 12 degrees; the rest of the margin is for
    // slowing down.
    EXPECT_LT(stopped, 20.0f);
}

TEST_F(SimulatedStage, WaitMotionEndGivesUpAfterItsTimeLimit) {
    ASSERT_TRUE(card.Check(1));
    card.InitAxis(1);
    card.SetSpeed(1, 10.0f);
    card.MoveRelative(1, 100.0f);  // ten minutes of movement
    const int64_t start = clock.NowMs();
    EXPECT_FALSE(card.WaitMotionEnd(1));
    // The wait lasts at least 100 ms longer than the limit constant, and may overrun that sum by
    // less than another 100 ms.
    EXPECT_GE(clock.NowMs() - start, 100 + C832DX::MOTION_END_LIMIT_MS);
    EXPECT_LT(clock.NowMs() - start, 100 + C832DX::MOTION_END_LIMIT_MS + 100);
}

// The "fin de mouvement non signalée" fault: the stage still moves and reports its position,
// but never the end of the move, until the fault is switched off.
TEST_F(SimulatedStage, AStageThatDoesNotReportTheEndOfAMoveStillMoves) {
    ASSERT_TRUE(card.Check(1));
    card.InitAxis(1);
    world.SetFault(lab::SimFault::StageEndUnreported, true);
    EXPECT_TRUE(world.HasFault(lab::SimFault::StageEndUnreported));
    card.MoveAbsolute(1, 5.0f);
    // Five degrees take about a second, so the move is long over when completion is asked for.
    clock.Advance(5000);
    EXPECT_FLOAT_EQ(card.ReadPosition(1), 5.0f);
    EXPECT_FALSE(card.IsMotionComplete(1));
    EXPECT_FALSE(card.WaitMotionEnd(1)) << "gives up after its time limit";
    world.SetFault(lab::SimFault::StageEndUnreported, false);
    // The finished move is reported as soon as the fault is gone, without a new command.
    EXPECT_TRUE(card.IsMotionComplete(1));
}

TEST_F(SimulatedStage, ACardThatStopsAnsweringFailsItsCheck) {
    SteppingClock stepping;
    lab::ScopedClock scoped(stepping);
    world.Stage().answering = false;
    EXPECT_FALSE(card.Check(1));
    // Answering is restored first, so the second failure comes from the stuck busy flag alone.
    // Both waits need the stepping clock to run out.
    world.Stage().answering = true;
    world.Stage().stuckBusy = true;
    EXPECT_FALSE(card.Check(1));
}

}  // namespace
