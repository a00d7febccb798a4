#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shared/instruments/CardTransport.h"
#include "shared/instruments/DriverXPortBus.h"

namespace lab {

// Port access of one card object: one bus, either the card bus it was given (absolute ports)
// or its own DriverX device opened as a bus. bus is null while the card is unconnected.
struct DeviceConnection {
    bool connected = false;
    // The ports go through the card's DriverX device (the card is then checked on connection).
    bool throughDriver = false;
    PortBus* bus = nullptr;
    std::unique_ptr<DriverXPortBus> driverBus;
};

// Connects a card whose ports start at base through transport: with a card bus nothing is
// opened; otherwise a DriverX client opens the device, refreshes its registry configuration
// with "IgnoreConflicts" set, or, when the device cannot be opened, shows message and leaves the
// card unconnected.
DeviceConnection ConnectDevice(const char* name, uint16_t base, const std::string& message,
                               const CardTransport& transport, const void* owner = nullptr);

// The card classes' port operations; an unconnected card reads 0 and writes nothing.
uint8_t CardInPort(const DeviceConnection& connection, uint16_t port);
void CardOutPort(const DeviceConnection& connection, uint16_t port, uint8_t value);

// The connection-parameters message of a card's DriverX device.
std::string DriverXConnectionMessage(const char* device, uint16_t base, uint16_t count);

}  // namespace lab
