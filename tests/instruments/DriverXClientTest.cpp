/*
 * Checks how CDriverXClient opens a device and turns byte reads and writes into 80-byte driver
 * requests. The first tests use a fake driver that logs opens, closes and control calls, so the
 * exact bytes and their order can be compared. The PortDriver tests then run the same client
 * against a driver that takes its port range from a registry store and performs the accesses on a
 * recording bus. FinishTransfer is also tested alone, on requests altered by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shared/instruments/CDriverXClient.h"
#include "shared/instruments/DriverXDriver.h"
#include "shared/instruments/DriverXProtocol.h"
#include "shared/instruments/PortDriver.h"
#include "shared/instruments/RegistryStore.h"
#include "tests/support/RecordingBus.h"

namespace {

using lab::CDriverXClient;

// A driver that records what the client asks of it.
class FakeDriver : public lab::DriverXDriver {
public:
    int platform = PLATFORM_WIN32_NT;
    bool failOverlapped = false;
    bool failOpen = false;
    uint32_t openedId = 7;
    uint8_t readAnswer = 0x5A;
    std::vector<std::string> opened;
    std::vector<int> closed;
    struct Call {
        uint32_t code;
        std::vector<uint8_t> in;
        size_t outSize;
    };
    std::vector<Call> calls;

    int PlatformId() const override { return platform; }
    int Open(const std::string& path, bool overlapped) override {
        // Refused opens are logged too, so a test can see which ones were attempted.
        opened.push_back(path + (overlapped ? " (overlapped)" : ""));
        if (failOpen || (overlapped && failOverlapped)) return -1;
        // The handle is the number of opens so far: the first open gives 1 and the second 2, which
        // is how the tests tell from closed which one was released.
        return int(opened.size());
    }
    void Close(int handle) override { closed.push_back(handle); }
    bool IoControl(int, uint32_t code, const uint8_t* in, size_t inSize, uint8_t* out,
                   size_t outSize, uint32_t* returned) override {
        calls.push_back({code, std::vector<uint8_t>(in, in + inSize), outSize});
        if (code == lab::DRIVERX_IOCTL_OPEN_BY_NAME) {
            // Only this control code yields an id; the client is expected to put it in word 0 of
            // its later requests.
            lab::PutWord(std::span(out, outSize), 0, openedId);
            *returned = 4;
            return true;
        }
        // The operation is read from the output buffer, so the client must pass the request itself
        // there, not an empty buffer. Only a byte read gets an answer; other requests come back as
        // they were.
        if (lab::GetWord(std::span(out, outSize), lab::DRIVERX_HEADER_SIZE) ==
            lab::DRIVERX_READ_BYTE)
            lab::PutWord(std::span(out, outSize), lab::DRIVERX_HEADER_SIZE + 8,
                         0x1200 | readAnswer);
        *returned = uint32_t(outSize);
        return true;
    }
};

// Builds the request as the driver should receive it: a 48-byte header, then the operation at 48,
// the offset at 52 and the data at 56. Bytes not set here must be zero, since the whole vector is
// compared.
std::vector<uint8_t> ExpectedRequest(uint32_t deviceId, uint32_t op, uint32_t offset,
                                     uint32_t data) {
    std::vector<uint8_t> bytes(80, 0);
    lab::PutWord(bytes, 0, deviceId);
    lab::PutWord(bytes, 4, 0x00030004);
    lab::PutWord(bytes, 12, 1);
    lab::PutWord(bytes, 16, 1);
    lab::PutWord(bytes, 20, 1);
    lab::PutWord(bytes, 48, op);
    lab::PutWord(bytes, 52, offset);
    lab::PutWord(bytes, 56, data);
    return bytes;
}

TEST(DriverXClient, OpensTheDefaultDeviceTwiceOnTheNtFamily) {
    FakeDriver driver;
    CDriverXClient client(&driver);
    EXPECT_TRUE(client.Open());
    EXPECT_EQ(driver.opened,
              (std::vector<std::string>{"\\\\.\\_Default30", "\\\\.\\_Default30 (overlapped)"}));
    // On this platform the name is part of the opened path, so no control call is needed to select
    // the device.
    EXPECT_TRUE(driver.calls.empty());
}

TEST(DriverXClient, FailedOverlappedOpenClosesTheFirstHandle) {
    FakeDriver driver;
    driver.failOverlapped = true;
    CDriverXClient client(&driver);
    EXPECT_FALSE(client.Open("eurosmart"));
    // Handle 1 is the plain open that succeeded before the overlapped one failed; it must not stay
    // open.
    EXPECT_EQ(driver.closed, std::vector<int>{1});
    // After a failed Open the client answers 0 or false by itself, without reaching the driver.
    EXPECT_EQ(client.ReadByte(4), 0);
    EXPECT_FALSE(client.WriteByte(4, 1));
    EXPECT_TRUE(driver.calls.empty());
}

TEST(DriverXClient, TransferRequestsAreBuiltByteForByte) {
    FakeDriver driver;
    CDriverXClient client(&driver);
    ASSERT_TRUE(client.Open("eurosmart"));
    EXPECT_TRUE(client.WriteByte(0x11, 0x0B));
    // The fake answers 0x125A in the data word, so getting 0x5A shows that only the low byte is
    // kept.
    EXPECT_EQ(client.ReadByte(0x04), 0x5A);
    ASSERT_EQ(driver.calls.size(), 2u);
    EXPECT_EQ(driver.calls[0].code, 0x00228120u);
    EXPECT_EQ(driver.calls[0].outSize, 80u);
    // The device id is 0 here because no open by name took place.
    EXPECT_EQ(driver.calls[0].in, ExpectedRequest(0, 0xC1, 0x11, 0x0B));
    EXPECT_EQ(driver.calls[1].in, ExpectedRequest(0, 0x81, 0x04, 0));
    // Little-endian words, independently of the word helpers.
    const std::vector<uint8_t>& in = driver.calls[0].in;
    ASSERT_EQ(in.size(), 80u);
    EXPECT_EQ(std::vector<uint8_t>(in.begin() + 4, in.begin() + 8),
              (std::vector<uint8_t>{0x04, 0x00, 0x03, 0x00}));
    EXPECT_EQ(std::vector<uint8_t>(in.begin() + 48, in.begin() + 60),
              (std::vector<uint8_t>{0xC1, 0, 0, 0, 0x11, 0, 0, 0, 0x0B, 0, 0, 0}));
}

TEST(DriverXClient, Win9xOpensByNameAndSendsTheDeviceId) {
    FakeDriver driver;
    driver.platform = lab::DriverXDriver::PLATFORM_WIN32_WINDOWS;
    CDriverXClient client(&driver);
    ASSERT_TRUE(client.Open("c832"));
    EXPECT_EQ(driver.opened,
              (std::vector<std::string>{"\\\\.\\DRIVERX.VXD", "\\\\.\\DRIVERX.VXD (overlapped)"}));
    ASSERT_EQ(driver.calls.size(), 1u);
    EXPECT_EQ(driver.calls[0].code, 0x00228198u);
    // The name travels as its four characters, without a terminating zero.
    EXPECT_EQ(driver.calls[0].in, (std::vector<uint8_t>{'c', '8', '3', '2'}));
    EXPECT_EQ(driver.calls[0].outSize, 4u);
    client.WriteByte(1, 2);
    // Call 0 was the open by name, so the write is call 1, and it carries the id 7 that the fake
    // handed out.
    EXPECT_EQ(driver.calls[1].in, ExpectedRequest(7, 0xC1, 1, 2));
}

TEST(DriverXClient, Win9xRefusedNameIsNotOpened) {
    FakeDriver driver;
    driver.platform = lab::DriverXDriver::PLATFORM_WIN32_WINDOWS;
    // This id means the name was refused. The single logged open shows that the name is checked
    // before the overlapped handle is asked for, so only handle 1 has to be closed.
    driver.openedId = 0xFFFFFFFF;
    CDriverXClient client(&driver);
    EXPECT_FALSE(client.Open("c832"));
    EXPECT_EQ(driver.closed, std::vector<int>{1});
    EXPECT_EQ(driver.opened.size(), 1u);
}

TEST(DriverXProtocol, FinishTransferCopiesReadResultsToTheirAddresses) {
    struct Case {
        uint32_t op;
        uint32_t address;
        bool copied;
    };
    // The address word is a one-based index into targets: 1 selects the only entry, 0 selects none
    // and 2 lies past the end. Operation 0xC1 is a write, so its data is not copied back even with
    // a valid address.
    for (const Case c : {Case{0x81, 1, true}, Case{0x82, 1, true}, Case{0x84, 1, true},
                         Case{0xC1, 1, false}, Case{0x81, 0, false}, Case{0x81, 2, false}}) {
        lab::TransferRequest request = lab::BuildTransferRequest(c.op, 3, 0);
        lab::PutWord(request, 48 + 8, 0xABCD);
        lab::PutWord(request, 48 + 12, c.address);
        uint32_t target = 0;
        uint32_t* targets[] = {&target};
        lab::FinishTransfer(request, targets);
        // The full word 0xABCD is copied even for 0x81, the byte read; narrowing it is left to the
        // caller.
        EXPECT_EQ(target, c.copied ? 0xABCDu : 0u) << std::hex << c.op << " " << c.address;
        // Word 12 starts at 1 in a built request and is cleared whether or not anything was
        // copied.
        EXPECT_EQ(lab::GetWord(request, 12), 0u);
    }
}

// Gives the driver a device with 0x12 ports from 0x330. The driver member is built before SetUp
// fills the store, so these tests rely on the values being looked up when a device is opened. It
// is declared after the store and the bus because it is constructed from them.
class PortDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string key =
            "System\\CurrentControlSet\\Services\\DriverX\\Parameters\\eurosmart";
        registry.CreateKey(key);
        registry.Set(key, "PortBase", 0x330);
        registry.Set(key, "PortCount", 0x12);
        // Each port reads as its own low byte, so a value tells which port was read: 0x335 gives
        // 0x35.
        bus.reader = [](uint16_t port) { return uint8_t(port & 0xFF); };
    }
    lab::RegistryStore registry;
    labtest::RecordingBus bus;
    lab::PortDriver driver{registry, bus};
};

TEST_F(PortDriverTest, ServesTransfersAtBasePlusOffset) {
    CDriverXClient client(&driver);
    ASSERT_TRUE(client.Open("eurosmart"));
    EXPECT_EQ(client.ReadByte(0x05), 0x35);
    EXPECT_TRUE(client.WriteByte(0x11, 0x07));
    // 0x330 + 0x05 is 0x335, and 0x330 + 0x11 is 0x341, the last port of the range.
    EXPECT_EQ(bus.log, (std::vector<labtest::RecordingBus::Access>{{false, 0x335, 0x35},
                                                                   {true, 0x341, 0x07}}));
}

TEST_F(PortDriverTest, RefusesOffsetsOutsideTheConfiguredRange) {
    CDriverXClient client(&driver);
    ASSERT_TRUE(client.Open("eurosmart"));
    // With 0x12 ports the valid offsets are 0 to 0x11, so 0x12 is the first one refused.
    EXPECT_EQ(client.ReadByte(0x12), 0);
    EXPECT_FALSE(client.WriteByte(0x12, 1));
    // Added to the base in 32 bits this offset would wrap round to 0x320, so the offset has to be
    // compared with the count before the sum is used.
    EXPECT_FALSE(client.WriteByte(0xFFFFFFF0, 1));
    EXPECT_TRUE(bus.log.empty());
}

TEST_F(PortDriverTest, UnknownOrUnconfiguredDevicesDoNotOpen) {
    CDriverXClient unknown(&driver);
    EXPECT_FALSE(unknown.Open("c832"));
    const std::string key = "System\\CurrentControlSet\\Services\\DriverX\\Parameters\\c832";
    registry.CreateKey(key);
    // A base without a count gives no range to check offsets against, so the device does not open.
    registry.Set(key, "PortBase", 0x210);
    CDriverXClient noCount(&driver);
    EXPECT_FALSE(noCount.Open("c832"));
}

}  // namespace
