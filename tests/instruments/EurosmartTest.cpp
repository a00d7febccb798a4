/*
 * Checks the Eurosmart converter card: presence detection, the busy limit, scaling to volts,
 * averaging and the selection of channel and range. A scripted converter stands behind the
 * recording bus and answers port reads, so a test sets busy counts and codes, then examines both
 * the returned value and the logged accesses. Constructing a card already performs a conversion,
 * so scripts and logs meant for a later call are set after it. The last tests reach the card
 * through DriverX and check that two cards keep their buses and message sinks apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shared/core/NoValue.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/instruments/CardTransport.h"
#include "shared/instruments/PortDriver.h"
#include "shared/instruments/RegistryStore.h"
#include "tests/support/RecordingBus.h"

namespace {

using labtest::RecordingBus;

// A converter whose conversions stay busy for a given number of status reads and then give
// the next code of a list.
struct ScriptedConverter {
    // Both lists are used in rotation, each with its own length, and neither may be empty because
    // the index is taken modulo the size. A negative busy count means the conversion does not end.
    std::vector<int> busyReads{0};
    std::vector<int> codes{0};
    size_t conversion = 0;
    int busyLeft = 0;
    int code = 0;

    uint8_t Read(uint16_t port) {
        switch (port) {
            // Reading this port starts a conversion: it loads the next busy count and the next
            // code. The value returned by the read itself carries nothing.
            case 0x336:
                busyLeft = busyReads[conversion % busyReads.size()];
                code = codes[conversion % codes.size()];
                ++conversion;
                return 0;
            // One port serves as status and as high byte. Bit 7 set means busy; once it is clear
            // the same read gives the upper bits. For code 0x123 this port gives 0x01 and 0x335
            // gives 0x23. Codes up to 4095 keep bit 7 clear, so a finished value is not mistaken
            // for busy.
            case 0x334:
                if (busyLeft < 0) return 0x80;  // never finishes
                if (busyLeft > 0) {
                    --busyLeft;
                    return 0x80;
                }
                return uint8_t(code >> 8);
            case 0x335:
                return uint8_t(code & 0xFF);
        }
        return 0xFF;
    }
};

class EurosmartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reader looks at the converter at each access, so a test can change the script after
        // the card has been built.
        bus.reader = [this](uint16_t port) { return converter.Read(port); };
    }
    ScriptedConverter converter;
    RecordingBus bus;
    lab::CardTransport transport{{lab::BusKind::Sim, &bus, nullptr, nullptr}};
};

TEST_F(EurosmartTest, PresenceOnTheCardBusIsOneUnipolarReadingOfChannel0) {
    lab::CEurosmart card(transport);
    EXPECT_TRUE(card.m_connected);
    EXPECT_TRUE(card.m_present);
    // Bit 0 selects the unipolar range and the channel sits above it, so channel 0 unipolar is
    // 0x01. It is written twice, once when the mode is set and once when the channel is.
    EXPECT_EQ(bus.Written(0x341), (std::vector<uint8_t>{0x01, 0x01}));
    EXPECT_EQ(bus.Reads(0x336), 1);
}

TEST_F(EurosmartTest, BusyLimitIs2000StatusReads) {
    struct Case {
        int busyReads;
        int expected;
        int statusReads;
    };
    // Busy on the first n reads: clear on read n + 1.
    for (const Case c : {Case{0, 0x123, 2}, Case{1999, 0x123, 2001}, Case{2000, 9999, 2001},
                         Case{-1, 9999, 2001}}) {
        lab::CEurosmart card(transport);
        converter.busyReads = {c.busyReads};
        converter.codes = {0x123};
        // The constructor has made its own conversion, whose reads must not be counted.
        bus.log.clear();
        EXPECT_EQ(card.RawConvert(), c.expected) << c.busyReads;
        EXPECT_EQ(bus.Reads(0x334), c.statusReads) << c.busyReads;
    }
}

TEST_F(EurosmartTest, StuckConverterMeansNoCard) {
    converter.busyReads = {-1};
    lab::CEurosmart card(transport);
    // Connected means that the ports can be reached; present means that the converter answered. A
    // stuck converter fails only the second.
    EXPECT_TRUE(card.m_connected);
    EXPECT_FALSE(card.m_present);
    EXPECT_EQ(card.ReadVolts(0, 0, 8), lab::NO_VALUE);
}

TEST_F(EurosmartTest, ReadVoltsScalesBothRanges) {
    lab::CEurosmart card(transport);
    struct Case {
        int code;
        int mode;
        float volts;
    };
    // Mode 0 spans 0 to 10.24 V over codes 0 to 4095, and mode 1 is the same scale shifted down by
    // 5.12 V. The step is 10.24 / 4095, so code 2048 in mode 1 gives about 0.00125 V and not
    // exactly zero.
    for (const Case c :
         {Case{0, 0, 0.0f}, Case{4095, 0, 10.24f}, Case{0, 1, -5.12f}, Case{4095, 1, 5.12f},
          Case{2048, 1, float(2048 * lab::CEurosmart::VOLTS_PER_STEP - 5.12)}}) {
        converter.codes = {c.code};
        EXPECT_FLOAT_EQ(card.ReadVolts(3, c.mode, 4), c.volts) << c.code << " " << c.mode;
    }
    // The last case was mode 1, bipolar, which leaves bit 0 clear: channel 3 gives 6.
    EXPECT_EQ(bus.LastWritten(0x341), (3 << 1) | 0);
}

TEST_F(EurosmartTest, FailedConversionsAreLeftOutOfTheMean) {
    lab::CEurosmart card(transport);
    converter.busyReads = {0, -1, 0, -1, 0, -1, 0, 0};
    converter.codes = {100, 0, 200, 0, 300, 0, 400, 500};
    // The presence check used up the first script entry, so the index goes back to 0 to line the
    // eight samples up with the lists.
    converter.conversion = 0;
    // Three of the eight samples fail, so the sum is divided by 5; a division by 8 would pull the
    // mean down. The terms are added as floats in sample order because the comparison below is
    // exact.
    const float mean = (float(100 * lab::CEurosmart::VOLTS_PER_STEP) +
                        float(200 * lab::CEurosmart::VOLTS_PER_STEP) +
                        float(300 * lab::CEurosmart::VOLTS_PER_STEP) +
                        float(400 * lab::CEurosmart::VOLTS_PER_STEP) +
                        float(500 * lab::CEurosmart::VOLTS_PER_STEP)) /
                       5.0f;
    EXPECT_EQ(card.ReadVolts(0, 0, 8), mean);
}

TEST_F(EurosmartTest, NoSamplesOrBadModeGiveNoValue) {
    lab::CEurosmart card(transport);
    bus.log.clear();
    EXPECT_EQ(card.ReadVolts(0, 0, 0), lab::NO_VALUE);
    EXPECT_EQ(card.ReadVolts(0, 2, 8), lab::NO_VALUE);
    // Both calls are turned down before any conversion is started.
    EXPECT_EQ(bus.Reads(0x336), 0);
}

TEST_F(EurosmartTest, ChannelAndModeSelection) {
    lab::CEurosmart card(transport);
    card.SetChannel(5);
    // Channel 5 in unipolar mode is 5 * 2 + 1, or 0x0B; switching to bipolar clears bit 0 and
    // gives 0x0A.
    EXPECT_EQ(bus.LastWritten(0x341), 0x0B);
    card.ReadVolts(8, 1, 1);  // bad channel keeps 5
    EXPECT_EQ(card.m_channel, 5);
    EXPECT_EQ(bus.LastWritten(0x341), 0x0A);
    card.SetMode('u');
    EXPECT_EQ(card.m_unipolar, 1);
    EXPECT_EQ(bus.LastWritten(0x341), 0x0B);
    // An unknown mode letter or a channel out of range must not write to the card, so the log may
    // not grow.
    const size_t before = bus.log.size();
    card.SetMode('x');
    card.SetChannel(-1);
    EXPECT_EQ(bus.log.size(), before);
}

TEST(EurosmartDevice, PresenceThroughDriverXIsOneRawConversion) {
    lab::RegistryStore registry;
    const std::string key = "System\\CurrentControlSet\\Services\\DriverX\\Parameters\\eurosmart";
    registry.CreateKey("System\\CurrentControlSet\\Services\\DriverX");
    registry.CreateKey(key);
    registry.Set(key, "PortBase", 0x330);
    registry.Set(key, "PortCount", 0x12);
    ScriptedConverter converter;
    RecordingBus bus;
    bus.reader = [&](uint16_t port) { return converter.Read(port); };
    lab::PortDriver driver(registry, bus);
    lab::CardTransport transport{{lab::BusKind::Device, nullptr, &driver, &registry}};

    lab::CEurosmart card(transport);
    EXPECT_TRUE(card.m_connected);
    EXPECT_TRUE(card.m_present);
    // Through the driver, presence is judged from a bare conversion, without selecting a channel
    // or mode first, unlike on a card bus.
    EXPECT_TRUE(bus.Written(0x341).empty());
    EXPECT_EQ(registry.Query(key, "IgnoreConflicts"), 1u);

    // The script changes between the two cards, so the second one meets a converter that stays
    // busy during its own presence check.
    converter.busyReads = {-1};
    lab::CEurosmart stuck(transport);
    EXPECT_FALSE(stuck.m_present);
}

TEST(EurosmartDevice, NoDeviceMeansNotConnected) {
    lab::RegistryStore registry;
    RecordingBus bus;
    lab::PortDriver driver(registry, bus);
    lab::CardTransport transport{{lab::BusKind::Device, nullptr, &driver, &registry}};
    std::vector<std::string> messages;
    transport.messages = [&](const std::string& m) { messages.push_back(m); };
    lab::CEurosmart card(transport);
    EXPECT_FALSE(card.m_connected);
    EXPECT_FALSE(card.m_present);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Device: eurosmart"), std::string::npos);
    // No device could be opened, so the presence check must not have reached the ports.
    EXPECT_TRUE(bus.log.empty());
}

}  // namespace

namespace {

TEST(CardTransport, EachCardUsesTheBusAndSinkItIsGiven) {
    RecordingBus first;
    RecordingBus second;
    lab::CEurosmart a(lab::CardTransport{{lab::BusKind::Sim, &first, nullptr, nullptr}});
    lab::CEurosmart b(lab::CardTransport{{lab::BusKind::Sim, &second, nullptr, nullptr}});
    ASSERT_TRUE(a.m_present);
    ASSERT_TRUE(b.m_present);
    const size_t secondBefore = second.log.size();
    first.log.clear();
    a.ReadVolts(2, 0, 1);
    // The mode is written first, with the channel still 0, which gives 0x01; then channel 2 gives
    // 2 * 2 + 1, or 0x05.
    EXPECT_EQ(first.Written(0x341), (std::vector<uint8_t>{0x01, 0x05}));
    EXPECT_EQ(second.log.size(), secondBefore);

    std::vector<std::string> toA, toB;
    // A device access without a driver cannot connect, so each constructor reports one message,
    // and it must go to the sink given to that card.
    const lab::PortAccess none{lab::BusKind::Device, nullptr, nullptr, nullptr};
    lab::CEurosmart absentA({none, [&](const std::string& m) { toA.push_back(m); }});
    EXPECT_EQ(toA.size(), 1u);
    EXPECT_TRUE(toB.empty());
    lab::CEurosmart absentB({none, [&](const std::string& m) { toB.push_back(m); }});
    EXPECT_EQ(toA.size(), 1u);
    ASSERT_EQ(toB.size(), 1u);
    EXPECT_NE(toB[0].find("Device: eurosmart"), std::string::npos);
}

}  // namespace
