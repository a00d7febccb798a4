#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lab {

// A serial port in the meter's line settings: raw 8 data bits, no parity, 1 stop bit, XON/XOFF
// flow control, reads that return at once with whatever has arrived. The port is held
// exclusively while open (exclusive mode and an advisory lock on the device), as a second
// program could otherwise share the meter.
class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort() { Close(); }
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // False when the device cannot be opened (absent, or in use).
    bool Open(const std::string& path);
    // Applies the line settings at 1200 or 2400 baud; false when the device refuses them.
    bool Configure(int baud);
    bool IsOpen() const { return m_fd >= 0; }
    int Descriptor() const { return m_fd; }
    // Up to size bytes that have arrived; 0 when none.
    size_t Read(uint8_t* data, size_t size);
    // A read failed: the device has gone.
    bool Broken() const { return m_broken; }
    // The line was hung up (the device or the far end has gone).
    bool HungUp() const;
    bool WriteByte(uint8_t value);
    void Close();

private:
    int m_fd = -1;
    bool m_broken = false;
};

// Device paths of COM1 (port 0) and COM2 (port 1) unless the program settings name others.
inline constexpr const char* DEFAULT_COM_PORT_PATHS[2] = {"/dev/ttyS0", "/dev/ttyS1"};

}  // namespace lab
