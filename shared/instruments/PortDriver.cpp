/*
 * Plays the DriverX driver's part on top of a port bus. Open turns a device path into a handle
 * bound to the port range found in the registry, and IoControl checks a transfer request against
 * that range before serving it. Port offsets in requests are relative to the range's base.
 */
#include "shared/instruments/PortDriver.h"

#include <cstring>
#include <vector>

#include "shared/instruments/DriverXConfig.h"
#include "shared/instruments/DriverXProtocol.h"
#include "shared/instruments/PortBus.h"
#include "shared/instruments/RegistryStore.h"

namespace lab {

int PortDriver::Open(const std::string& path, bool) {
    const std::string prefix = "\\\\.\\";
    if (path.rfind(prefix, 0) != 0 || path.size() == prefix.size()) return -1;
    // Loaded at each opening, so the range comes from the store's current content and a failed
    // load refuses the device.
    if (!m_registry.Load()) return -1;
    const std::string key = DriverXDeviceKey(PLATFORM_WIN32_NT, path.substr(prefix.size()));
    const auto base = m_registry.Query(key, "PortBase");
    const auto count = m_registry.Query(key, "PortCount");
    // The base is tested first so that the subtraction cannot wrap. Base 0x330 allows up to 0xFCD0
    // ports, ending at 0xFFFF.
    if (!base || !count || *base > 0xFFFF || *count > 0x10000 - *base) return -1;
    const int handle = m_next++;
    m_handles[handle] = Range{*base, *count};
    return handle;
}

void PortDriver::Close(int handle) {
    m_handles.erase(handle);
}

bool PortDriver::IoControl(int handle, uint32_t code, const uint8_t* in, size_t inSize,
                           uint8_t* out, size_t outSize, uint32_t* returned) {
    const auto device = m_handles.find(handle);
    if (device == m_handles.end() || code != DRIVERX_IOCTL_TRANSFER || !in || !out ||
        outSize < inSize)
        return false;
    // Working on a copy lets input and output be the same buffer, and leaves the output untouched
    // when the request is refused.
    std::vector<uint8_t> request(in, in + inSize);
    if (!ServeTransfer(device->second, request.data(), request.size())) return false;
    std::memcpy(out, request.data(), request.size());
    if (returned) *returned = uint32_t(request.size());
    return true;
}

bool PortDriver::ServeTransfer(const Range& range, uint8_t* data, size_t size) {
    const std::span<uint8_t> request(data, size);
    if (size < DRIVERX_HEADER_SIZE) return false;
    // Held in 64 bits so that large counts cannot wrap the size sum. One slot without a data area
    // needs 48 + 32 = 80 bytes.
    const uint64_t slots = GetWord(request, driverx::SLOT_COUNT);
    const uint64_t filled = GetWord(request, driverx::ENTRY_COUNT);
    const uint64_t needed =
        DRIVERX_HEADER_SIZE + slots * DRIVERX_ENTRY_SIZE + GetWord(request, driverx::DATA_SIZE);
    if (filled > slots || needed > size) return false;
    const auto entry = [](uint64_t i) {
        return size_t(DRIVERX_HEADER_SIZE + i * DRIVERX_ENTRY_SIZE);
    };
    // Every entry is checked before the first port access, so a bad later entry cannot leave a
    // request half carried out.
    for (uint64_t i = 0; i < filled; ++i) {
        const uint32_t op = GetWord(request, entry(i) + driverx::OPERATION);
        if (op != DRIVERX_READ_BYTE && op != DRIVERX_WRITE_BYTE) return false;
        if (GetWord(request, entry(i) + driverx::PORT_OFFSET) >= range.count) return false;
    }
    for (uint64_t i = 0; i < filled; ++i) {
        // Fits 16 bits, since Open limited the range and the offset was checked to be below its
        // count.
        const uint16_t port =
            uint16_t(range.base + GetWord(request, entry(i) + driverx::PORT_OFFSET));
        if (GetWord(request, entry(i) + driverx::OPERATION) == DRIVERX_READ_BYTE)
            PutWord(request, entry(i) + driverx::DATA, m_ports.In(port));
        else
            m_ports.Out(port, uint8_t(GetWord(request, entry(i) + driverx::DATA)));
    }
    return true;
}

}  // namespace lab
