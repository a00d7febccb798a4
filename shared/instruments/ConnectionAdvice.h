#pragma once

// What a user reads beneath a connection error when the hardware cannot be reached: which
// device, the system's reason in French, and what to do about it. Each text starts with a
// blank line, so it goes after the error's own first lines:
//
//     m_status = PortErrorText(port) + SerialPortAdvice(ComPortPath(port), errno);
//     transport.Show(message + DeviceAdvice("eurosmart", transport.ports));

#include <string>

#include "shared/instruments/PortBus.h"

namespace lab {

// A serial device that would not open: error is the errno of the failed open or lock. The
// reasons are those of shared/core/SystemReason.h.
std::string SerialPortAdvice(const std::string& path, int error);

// A card whose DriverX device would not open: why, from the port access chosen at start-up
// (direct access refused, or the registry file that lacks the device).
std::string DeviceAdvice(const char* device, const PortAccess& access);

}  // namespace lab
