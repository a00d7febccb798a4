#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shared/instruments/CDriverXClient.h"
#include "shared/instruments/CardTransport.h"

namespace lab {

// Port access of one card object: either the card bus it was given (absolute ports), or the
// DriverX client opened on the card's device.
struct DeviceConnection {
    bool connected = false;
    PortBus* bus = nullptr;
    std::unique_ptr<CDriverXClient> client;
};

// Connects a card through transport: with a card bus nothing is opened; otherwise a DriverX
// client opens the device, refreshes its registry configuration with "IgnoreConflicts" set, or,
// when the device cannot be opened, shows message and leaves the card unconnected.
DeviceConnection ConnectDevice(const char* name, const std::string& message,
                               const CardTransport& transport, const void* owner = nullptr);

// The card classes' port operations; base is the card's port base.
uint8_t CardInPort(const DeviceConnection& connection, uint16_t base, uint16_t port);
void CardOutPort(const DeviceConnection& connection, uint16_t base, uint16_t port, uint8_t value);

// The connection-parameters message of a card's DriverX device.
std::string DriverXConnectionMessage(const char* device, uint16_t base, uint16_t count);

}  // namespace lab
