#pragma once

#include <cstdint>

#include "shared/instruments/ConnectDevice.h"

namespace lab {

// The Eurosmart analog-to-digital card at port base 0x330: eight channels, 12-bit converter,
// unipolar 0..10.24 V or bipolar -5.12..+5.12 V.
class CEurosmart {
public:
    static constexpr uint16_t PORT_BASE = 0x330;
    static constexpr uint16_t PORT_COUNT = 0x12;
    static constexpr uint16_t PORT_STATUS = 0x334;
    static constexpr uint16_t PORT_LOW = 0x335;
    static constexpr uint16_t PORT_START = 0x336;
    static constexpr uint16_t PORT_CONTROL = 0x341;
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
    uint8_t InPort(uint16_t port) { return CardInPort(m_device, PORT_BASE, port); }
    void OutPort(uint16_t port, uint8_t value) { CardOutPort(m_device, PORT_BASE, port, value); }

    DeviceConnection m_device;
};

}  // namespace lab
