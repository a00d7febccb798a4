/*
 * Drives the converter card through port reads and writes and turns raw counts into averaged
 * volts. The constructor connects, then sets m_present from a trial conversion; ReadVolts refuses
 * to work without it. A reading sets mode and channel through the control port, then runs
 * RawConvert once per sample.
 */
#include "shared/instruments/CEurosmart.h"

#include <cctype>

#include "shared/core/NoValue.h"

namespace lab {

CEurosmart::CEurosmart(const CardTransport& transport) {
    m_device = ConnectDevice("eurosmart", PORT_BASE,
                             DriverXConnectionMessage("eurosmart", PORT_BASE, PORT_COUNT),
                             transport, this);
    m_connected = m_device.connected;
    if (!m_connected) {
        m_present = false;
    } else if (!m_device.throughDriver) {
        m_present = true;
        // ReadVolts returns NO_VALUE while m_present is false, so the flag is raised first to let
        // the trial reading reach the card.
        m_present = ReadVolts(0, 0, 1) != NO_VALUE;
    } else {
        m_present = RawConvert() != CONVERSION_FAILED;
    }
}

void CEurosmart::SetMode(char letter) {
    const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
    if (upper != 'U' && upper != 'B') return;
    m_unipolar = upper == 'U' ? 1 : 0;
    // Mode and channel share one control byte, so each setter sends the other's remembered value
    // along with its own.
    OutPort(EUROSMART_PORT_CONTROL, EurosmartControl(m_channel, m_unipolar != 0));
}

void CEurosmart::SetChannel(int channel) {
    if (channel < 0 || channel > 7) return;
    m_channel = uint8_t(channel);
    OutPort(EUROSMART_PORT_CONTROL, EurosmartControl(channel, m_unipolar != 0));
}

int CEurosmart::RawConvert() {
    InPort(EUROSMART_PORT_START);
    // The status is read before the count is tested, so a converter still busy after the
    // limit costs one read more than the limit and fails even if that last read is clear.
    int busyReads = 0;
    while ((InPort(EUROSMART_PORT_STATUS) & EUROSMART_BUSY) && busyReads < BUSY_LIMIT) ++busyReads;
    if (busyReads >= BUSY_LIMIT) return CONVERSION_FAILED;
    const int high = InPort(EUROSMART_PORT_STATUS) & EUROSMART_HIGH_BITS;
    const int low = InPort(EUROSMART_PORT_LOW);
    return high * 256 + low;
}

float CEurosmart::ReadVolts(int channel, int mode, int samples) {
    if (!m_present) return NO_VALUE;
    if (mode != 0 && mode != 1) return NO_VALUE;
    SetMode(mode == 0 ? 'U' : 'B');
    SetChannel(channel);
    float sum = 0.0f;
    int count = 0;
    for (int i = 0; i < samples; ++i) {
        const int raw = RawConvert();
        // Failed conversions enter neither the sum nor the divisor; if none succeeds, or samples
        // is zero or less, the result is NO_VALUE.
        if (raw == CONVERSION_FAILED) continue;
        // Raw 2048 gives about 5.121 V unipolar and 0.001 V bipolar; raw 4095 gives 10.24 V and
        // 5.12 V.
        const double volts = mode == 0 ? raw * VOLTS_PER_STEP : raw * VOLTS_PER_STEP - 5.12;
        sum += float(volts);
        ++count;
    }
    return count > 0 ? sum / float(count) : NO_VALUE;
}

}  // namespace lab
