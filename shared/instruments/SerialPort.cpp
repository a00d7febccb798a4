/*
 * Wraps one non-blocking terminal descriptor, with m_fd at -1 whenever nothing is open. Open takes
 * the device, Configure then sets the line, and reads and writes return at once. A failed read
 * latches m_broken until the next Open.
 */
#include "shared/instruments/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace lab {
bool SerialPort::Open(const std::string& path) {
    Close();
    m_broken = false;
    // O_NONBLOCK keeps open from waiting for a carrier signal, and O_NOCTTY keeps the device from
    // becoming the controlling terminal.
    m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) return false;
    // TIOCEXCL does not stop root, so the advisory lock that terminal programs take is held too.
    if (!::isatty(m_fd) || ::flock(m_fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(m_fd, TIOCEXCL) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}

bool SerialPort::Configure(int baud) {
    termios tio{};
    if (!IsOpen() || ::tcgetattr(m_fd, &tio) != 0) return false;
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~(CSTOPB | PARENB | CSIZE | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    // Has to follow cfmakeraw, which clears IXON.
    tio.c_iflag |= IXON | IXOFF;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    const speed_t speed = baud == 2400 ? B2400 : B1200;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0) return false;
    return ::tcsetattr(m_fd, TCSANOW, &tio) == 0;
}

size_t SerialPort::Read(uint8_t* data, size_t size) {
    if (!IsOpen()) return 0;
    ssize_t n;
    do {
        n = ::read(m_fd, data, size);
    } while (n < 0 && errno == EINTR);
    // With VMIN = VTIME = 0 an empty read gives 0; only an error means the device has gone.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) m_broken = true;
    return n > 0 ? size_t(n) : 0;
}

bool SerialPort::WriteByte(uint8_t value) {
    if (!IsOpen()) return false;
    ssize_t n;
    do {
        n = ::write(m_fd, &value, 1);
    } while (n < 0 && errno == EINTR);
    // False also covers a full output queue, as the descriptor does not block.
    return n == 1;
}

bool SerialPort::HungUp() const {
    if (!IsOpen()) return false;
    pollfd fd{m_fd, POLLIN, 0};
    // poll reports these three events whether asked for or not; waiting data also makes it return
    // 1 but is no hang-up.
    return ::poll(&fd, 1, 0) == 1 && (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void SerialPort::Close() {
    if (!IsOpen()) return;
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace lab
