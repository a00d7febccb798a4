#pragma once

#include <cstdint>
#include <string>

namespace lab {

class RegistryStore;

// A DriverX device's registry configuration, 24 words in the driver's order.
struct DriverXConfig {
    uint32_t reserved;
    uint32_t interfaceType;  // 1 = ISA, 5 = PCI
    uint32_t busNumber;
    uint32_t hasPortRange;
    uint32_t portBase;
    uint32_t portCount;
    uint32_t hasInterrupt;
    uint32_t interruptLevel;
    uint32_t isrOp;
    uint32_t isrData;
    uint32_t isrOffset;
    uint32_t hasMemRange;
    uint32_t memBase;
    uint32_t memCount;
    uint32_t dynamic;
    uint32_t vendorIdOrIgnoreConflicts;  // "VendorID" on PCI, the "IgnoreConflicts" flag otherwise
    uint32_t deviceId;
    uint32_t recordSize;
    uint32_t isrIdOp;
    uint32_t isrIdOffset;
    uint32_t isrIdMask;
    uint32_t isrIdValue;
    uint32_t memoryIo;
    uint32_t dmaBufSize;
};

inline constexpr uint32_t DRIVERX_CONFIG_RECORD_SIZE = 96;
inline constexpr uint32_t DRIVERX_INTERFACE_ISA = 1;
inline constexpr uint32_t DRIVERX_INTERFACE_PCI = 5;

// The key holding a device's values: under "Parameters" of the service key on the NT family,
// directly under the service key on the Windows 9x family.
std::string DriverXDeviceKey(int platformId, const std::string& name);
std::string DriverXServiceKey(int platformId);

void InitConfig(DriverXConfig& config);
// False when the store, the service key or the device key cannot be read.
bool ReadConfig(RegistryStore& store, int platformId, const std::string& name,
                DriverXConfig& config);
// Replaces the device's values by the configuration; false when the store or the service key
// cannot be opened.
bool WriteConfig(RegistryStore& store, int platformId, const std::string& name,
                 const DriverXConfig& config);

// What connecting a card does to its device's configuration: read it, set "IgnoreConflicts"
// and write it back, so the next loading of the device ignores resource conflicts. On PCI the
// flag's word holds the vendor id, which is kept.
void RefreshDeviceConfig(RegistryStore& store, int platformId, const std::string& name);

}  // namespace lab
