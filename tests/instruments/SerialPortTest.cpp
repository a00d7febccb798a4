/*
 * Drives the serial port class over a pseudo-terminal: the port opens the slave end by its path,
 * while the test plays the instrument through the master descriptor. The fixture makes a new pair
 * for each test and closes the port before the two descriptors. Line settings, non-waiting reads
 * and exclusive use are checked on that pair, and refusal of unsuitable paths on a bare port
 * object.
 */
#include "shared/instruments/SerialPort.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>

namespace {

// A pseudo-terminal stands in for the meter's serial line.
class SerialPortOnPty : public ::testing::Test {
protected:
    void SetUp() override {
        char name[256] = {};
        // The slave descriptor opened here stays open for the whole test, so the master sees no
        // hangup when the port closes its own.
        ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
        path = name;
    }
    void TearDown() override {
        port.Close();
        ::close(slave);
        ::close(master);
    }
    int master = -1, slave = -1;
    std::string path;
    lab::SerialPort port;
};

TEST_F(SerialPortOnPty, LineSettingsAreEightNoParityOneStopWithXonXoff) {
    struct Case {
        int baud;
        speed_t speed;
    };
    for (const Case c : {Case{1200, B1200}, Case{2400, B2400}}) {
        ASSERT_TRUE(port.Open(path));
        ASSERT_TRUE(port.Configure(c.baud));
        termios tio{};
        ASSERT_EQ(::tcgetattr(port.Descriptor(), &tio), 0);
        EXPECT_EQ(::cfgetispeed(&tio), c.speed) << c.baud;
        EXPECT_EQ(::cfgetospeed(&tio), c.speed) << c.baud;
        EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
        EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
        EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), tcflag_t(IXON | IXOFF));
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO), 0u);  // raw: bytes pass as they come
        port.Close();
    }
}

TEST_F(SerialPortOnPty, ReadsReturnAtOnceWithWhatHasArrived) {
    ASSERT_TRUE(port.Open(path));
    ASSERT_TRUE(port.Configure(1200));
    uint8_t buffer[16];
    EXPECT_EQ(port.Read(buffer, sizeof buffer), 0u);  // nothing yet: no wait
    EXPECT_FALSE(port.Broken());

    ASSERT_EQ(::write(master, "r\r\n", 3), 3);
    ::tcdrain(master);
    size_t got = 0;
    // Bytes may come in pieces, so each read appends at buffer + got. Only polls without an event
    // count as idle: 50 of them at 20 ms give up after about one second of silence.
    for (int idle = 0; got < 3 && idle < 50;) {
        pollfd fd{port.Descriptor(), POLLIN, 0};
        if (::poll(&fd, 1, 20) != 1) ++idle;
        got += port.Read(buffer + got, sizeof buffer - got);
    }
    ASSERT_EQ(got, 3u);
    EXPECT_EQ(std::string(buffer, buffer + 3), "r\r\n");

    EXPECT_TRUE(port.WriteByte('p'));
    char echoed = 0;
    ASSERT_EQ(::read(master, &echoed, 1), 1);
    EXPECT_EQ(echoed, 'p');
}

// Another program holding the line: with its advisory lock only, or as a second port object
// (exclusive mode alone does not stop a process running as root).
TEST_F(SerialPortOnPty, ALineInUseIsRefusedEvenToRoot) {
    const int other = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(port.Open(path));
    EXPECT_FALSE(port.IsOpen());
    ::close(other);

    ASSERT_TRUE(port.Open(path));
    // An flock belongs to the open file description, not to the process, so two port objects in
    // one program conflict just as two programs do.
    lab::SerialPort second;
    EXPECT_FALSE(second.Open(path));
    EXPECT_TRUE(port.IsOpen()) << "the refusal leaves the holder's port open";
    const int probe = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (probe >= 0) {  // root may still open the device, but not take its lock
        EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
        ::close(probe);
    }
    port.Close();
    EXPECT_TRUE(second.Open(path)) << "closing releases the line";
}

TEST(SerialPort, SomethingThatIsNotATerminalDoesNotOpen) {
    lab::SerialPort port;
    // The null device can be opened as a file, so a successful open alone must not count as
    // success.
    EXPECT_FALSE(port.Open("/dev/null"));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.Configure(1200));
    EXPECT_FALSE(port.WriteByte('x'));
    EXPECT_FALSE(port.Open("/nonexistent/ttyS0"));
}

}  // namespace
