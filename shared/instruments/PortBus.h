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

// What the process uses for port access. cardBus is the bus the card classes address with
// absolute port numbers themselves (the simulated cards, or the port instructions once ioperm
// succeeded); without one they go through a DriverX client opened on driver, whose registry
// configuration lives in registry.
struct PortAccess {
    BusKind kind = BusKind::Device;
    PortBus* cardBus = nullptr;
    DriverXDriver* driver = nullptr;
    RegistryStore* registry = nullptr;
};

const PortAccess& CurrentPortAccess();
// Installs the process's port access; returns the previous one.
PortAccess InstallPortAccess(const PortAccess& access);

// True when the port instructions themselves are in use (direct bus, ioperm granted).
bool DirectPortAccess();

// Installs a port access for the lifetime of the object (tests, benchmarks).
class ScopedPortAccess {
public:
    explicit ScopedPortAccess(const PortAccess& access) : m_previous(InstallPortAccess(access)) {}
    ~ScopedPortAccess() { InstallPortAccess(m_previous); }
    ScopedPortAccess(const ScopedPortAccess&) = delete;
    ScopedPortAccess& operator=(const ScopedPortAccess&) = delete;

private:
    PortAccess m_previous;
};

}  // namespace lab
