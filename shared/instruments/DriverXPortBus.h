#pragma once

#include <cstdint>

#include "shared/instruments/CDriverXClient.h"
#include "shared/instruments/PortBus.h"

namespace lab {

// A card's ports through its DriverX device: absolute port numbers become offsets from the
// card's port base, one transfer request per byte.
class DriverXPortBus : public PortBus {
public:
    DriverXPortBus(DriverXDriver* driver, uint16_t base, const void* owner)
        : m_client(driver, owner), m_base(base) {}

    CDriverXClient& Client() { return m_client; }
    uint8_t In(uint16_t port) override { return m_client.ReadByte(uint16_t(port - m_base)); }
    void Out(uint16_t port, uint8_t value) override {
        m_client.WriteByte(uint16_t(port - m_base), value);
    }

private:
    CDriverXClient m_client;
    uint16_t m_base;
};

}  // namespace lab
