#pragma once

#include "shared/instruments/PortBus.h"

namespace lab {

// The x86 port instructions, allowed by ioperm on the two cards' ranges (root or
// CAP_SYS_RAWIO).
class DirectPortBus : public PortBus {
public:
    // Asks for the Eurosmart (0x330..0x341) and C-832 (0x210..0x213) ranges; false when the
    // system refuses or the machine has no port instructions.
    bool Acquire();
    uint8_t In(uint16_t port) override;
    void Out(uint16_t port, uint8_t value) override;
};

}  // namespace lab
