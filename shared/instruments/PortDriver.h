#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "shared/instruments/DriverXDriver.h"

namespace lab {

class PortBus;
class RegistryStore;

// Our side of the DriverX interface: a device name is resolved through the registry store to
// its configured port range, and each transfer entry is served on the backing bus at the port
// base plus the entry's offset. A request naming an offset outside the range, or an operation
// other than a byte read or write, fails as a whole and touches no port.
class PortDriver : public DriverXDriver {
public:
    PortDriver(RegistryStore& registry, PortBus& ports) : m_registry(registry), m_ports(ports) {}

    int Open(const std::string& path, bool overlapped) override;
    void Close(int handle) override;
    bool IoControl(int handle, uint32_t code, const uint8_t* in, size_t inSize, uint8_t* out,
                   size_t outSize, uint32_t* returned) override;

private:
    struct Range {
        uint32_t base;
        uint32_t count;
    };
    bool ServeTransfer(const Range& range, uint8_t* request, size_t size);

    RegistryStore& m_registry;
    PortBus& m_ports;
    std::map<int, Range> m_handles;
    int m_next = 1;
};

}  // namespace lab
