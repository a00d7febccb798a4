#pragma once

#include <cstdint>
#include <functional>

#include "shared/instruments/EurosmartProtocol.h"

namespace lab {

// Register model of the Eurosmart card (EurosmartProtocol.h): the control register selects channel
// and range, reading the start port begins a conversion, the status port shows busy for a few
// reads, then the 12-bit result of the channel's signal.
class SimEurosmartCard {
public:
    static constexpr uint16_t FIRST_PORT = EUROSMART_PORT_BASE;
    static constexpr uint16_t LAST_PORT = EUROSMART_LAST_PORT;

    // The voltage on an input channel at the moment a conversion starts.
    std::function<double(int channel)> source;
    // Status reads that show busy after each start.
    int busyReads = 3;
    // Faults: a converter that never finishes; no card in the slot (every read 0xFF).
    bool stuckBusy = false;
    bool present = true;

    static bool Handles(uint16_t port) { return port >= FIRST_PORT && port <= LAST_PORT; }
    uint8_t In(uint16_t port);
    void Out(uint16_t port, uint8_t value);

    int Conversions() const { return m_conversions; }
    // The code a voltage converts to in the selected range.
    int Quantize(double volts) const;

private:
    int m_channel = 0;
    bool m_unipolar = false;
    int m_busyLeft = 0;
    int m_result = 0;
    int m_conversions = 0;
};

}  // namespace lab
