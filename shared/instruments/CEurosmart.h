#pragma once

#include <cstdint>

#include "shared/instruments/ConnectDevice.h"
#include "shared/instruments/EurosmartProtocol.h"

namespace lab {

// The Eurosmart analog-to-digital card at port base 0x330: eight channels, 12-bit converter,
// unipolar 0..10.24 V or bipolar -5.12..+5.12 V.
class CEurosmart {
public:
    static constexpr uint16_t PORT_BASE = EUROSMART_PORT_BASE;
    static constexpr uint16_t PORT_COUNT = EUROSMART_PORT_COUNT;
    static constexpr int CONVERSION_FAILED = 9999;
    static constexpr int BUSY_LIMIT = 2000;
    static constexpr double VOLTS_PER_STEP = 0.002500610500610501;

    // Connects through transport and tests the card.
    explicit CEurosmart(const CardTransport& transport);
    CEurosmart(const CEurosmart&) = delete;
    CEurosmart& operator=(const CEurosmart&) = delete;

    void SetMode(char letter);
    void SetChannel(int channel);
    int RawConvert();
    float ReadVolts(int channel, int mode, int samples);

    bool m_connected = false;
    bool m_present = false;
    uint8_t m_channel = 0;
    uint8_t m_unipolar = 0;

private:
    uint8_t InPort(uint16_t port) { return CardInPort(m_device, port); }
    void OutPort(uint16_t port, uint8_t value) { CardOutPort(m_device, port, value); }

    DeviceConnection m_device;
};

}  // namespace lab
