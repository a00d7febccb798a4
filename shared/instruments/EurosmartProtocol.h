#pragma once

#include <cstdint>

namespace lab {

// Register map of the Eurosmart A/D card at 0x330, shared by the driver and the simulated card.
// Reading the start port begins a conversion; the status port then shows EUROSMART_BUSY until
// the result is ready, its low nibble holding the result's high four bits, and the low port the
// low eight. The control register selects the channel (bits 1-3) and the range (bit 0 set:
// unipolar).

inline constexpr uint16_t EUROSMART_PORT_BASE = 0x330;
inline constexpr uint16_t EUROSMART_PORT_COUNT = 0x12;
inline constexpr uint16_t EUROSMART_LAST_PORT = EUROSMART_PORT_BASE + EUROSMART_PORT_COUNT - 1;

inline constexpr uint16_t EUROSMART_PORT_STATUS = 0x334;
inline constexpr uint16_t EUROSMART_PORT_LOW = 0x335;
inline constexpr uint16_t EUROSMART_PORT_START = 0x336;
inline constexpr uint16_t EUROSMART_PORT_CONTROL = 0x341;

// Bit of the status port: the converter is busy.
inline constexpr uint8_t EUROSMART_BUSY = 0x80;
// Bits of the status port holding the result's high four bits.
inline constexpr uint8_t EUROSMART_HIGH_BITS = 0x0F;
// Bit of the control register: the unipolar range.
inline constexpr uint8_t EUROSMART_UNIPOLAR = 0x01;

// The control register's value for a channel (0..7) and a range.
constexpr uint8_t EurosmartControl(int channel, bool unipolar) {
    return uint8_t((channel * 2) | (unipolar ? EUROSMART_UNIPOLAR : 0));
}

}  // namespace lab
