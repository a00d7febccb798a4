/*
 * Reading the start port samples and quantizes the selected channel at once; the status port then
 * counts down its busy reads before showing the result's high bits. The control register's range
 * and channel apply from the next start.
 */
#include "shared/instruments/sim/SimEurosmartCard.h"

#include <algorithm>
#include <cmath>

namespace lab {

int SimEurosmartCard::Quantize(double volts) const {
    const double step = 10.24 / 4095.0;
    // In the bipolar range -5.12 V gives 0 and +5.12 V gives 4095; voltages beyond the range
    // saturate.
    const double code = std::lround((m_unipolar ? volts : volts + 5.12) / step);
    return int(std::clamp(code, 0.0, 4095.0));
}

uint8_t SimEurosmartCard::In(uint16_t port) {
    if (!present) return 0xFF;
    switch (port) {
        case EUROSMART_PORT_START:
            m_result = Quantize(source ? source(m_channel) : 0.0);
            m_busyLeft = busyReads;
            ++m_conversions;
            return 0;
        case EUROSMART_PORT_STATUS: {
            const uint8_t high = uint8_t((m_result >> 8) & EUROSMART_HIGH_BITS);
            if (stuckBusy) return EUROSMART_BUSY | high;
            if (m_busyLeft > 0) {
                --m_busyLeft;
                return EUROSMART_BUSY;
            }
            return high;
        }
        case EUROSMART_PORT_LOW:
            return uint8_t(m_result & 0xFF);
        default:
            return 0;
    }
}

void SimEurosmartCard::Out(uint16_t port, uint8_t value) {
    if (!present || port != EUROSMART_PORT_CONTROL) return;
    m_unipolar = value & EUROSMART_UNIPOLAR;
    // Bits 1 to 3 carry the channel: 0x06 selects channel 3.
    m_channel = (value >> 1) & 7;
}

}  // namespace lab
