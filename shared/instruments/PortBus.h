#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lab {

class DriverXDriver;
class RegistryStore;

// Single-byte access to absolute I/O port numbers (0x334, 0x211...).
class PortBus {
public:
    virtual ~PortBus() = default;
    virtual uint8_t In(uint16_t port) = 0;
    virtual void Out(uint16_t port, uint8_t value) = 0;
};

// How the card classes reach their ports, chosen once when the program starts.
enum class BusKind { Sim, Direct, Device };

std::optional<BusKind> ParseBusKind(std::string_view name);

// The port access chosen at start-up, handed to every card object. cardBus is the bus the card
// classes address with absolute port numbers themselves (the simulated cards, or the port
// instructions once ioperm succeeded); without one they go through a DriverX client opened on
// driver, whose registry configuration lives in registry.
struct PortAccess {
    BusKind kind = BusKind::Device;
    PortBus* cardBus = nullptr;
    DriverXDriver* driver = nullptr;
    RegistryStore* registry = nullptr;

    // True when the port instructions themselves are in use (direct bus, ioperm granted).
    bool Direct() const { return kind == BusKind::Direct && cardBus != nullptr; }
};

}  // namespace lab
