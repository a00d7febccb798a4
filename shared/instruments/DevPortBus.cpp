/*
 * Reads and writes port bytes as one-byte transfers at the port's offset, opening the device file
 * on demand through Ready.
 */
#include "shared/instruments/DevPortBus.h"

#include <fcntl.h>
#include <unistd.h>

namespace lab {

DevPortBus::~DevPortBus() {
    if (m_fd >= 0) ::close(m_fd);
}

bool DevPortBus::Ready() {
    if (!m_tried) {
        // Set before the open, so a failure is remembered and not retried at each access.
        m_tried = true;
        m_fd = ::open(m_path.c_str(), O_RDWR | O_CLOEXEC);
    }
    return m_fd >= 0;
}

uint8_t DevPortBus::In(uint16_t port) {
    uint8_t value = 0xFF;
    if (Ready() && ::pread(m_fd, &value, 1, port) != 1) value = 0xFF;
    return value;
}

void DevPortBus::Out(uint16_t port, uint8_t value) {
    if (Ready()) (void)!::pwrite(m_fd, &value, 1, port);
}

}  // namespace lab
