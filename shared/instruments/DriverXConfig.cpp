/*
 * Reads, rewrites and refreshes the registry values that describe a DriverX device. OpenParent
 * finds the key that holds the devices for the platform, and ReadConfig and WriteConfig work on
 * the device's key below it. Absence carries meaning: WriteConfig leaves out an ISA interface
 * type, false flags and groups that are not present, and ReadConfig takes their absence the same
 * way. RefreshDeviceConfig chains InitConfig, ReadConfig and WriteConfig, in that order, to set
 * the conflict flag while keeping the settings it recognises.
 */
#include "shared/instruments/DriverXConfig.h"

#include <cstdio>
#include <optional>

#include "shared/instruments/DriverXDriver.h"
#include "shared/instruments/RegistryStore.h"

namespace lab {
namespace {

bool IsWin9x(int platformId) {
    return platformId == DriverXDriver::PLATFORM_WIN32_WINDOWS;
}

// Opens the key that holds the device keys (creating "Parameters" on the NT family).
std::optional<std::string> OpenParent(RegistryStore& store, int platformId) {
    const std::string service = DriverXServiceKey(platformId);
    // The service key must already exist; only keys below it are created in this code, so a store
    // without the driver's entry gains nothing.
    if (!store.Load() || !store.HasKey(service)) return std::nullopt;
    if (IsWin9x(platformId)) return service;
    const std::string parameters = service + "\\Parameters";
    store.CreateKey(parameters);
    return parameters;
}

}  // namespace

std::string DriverXServiceKey(int platformId) {
    char key[96];
    std::snprintf(key, sizeof key,
                  IsWin9x(platformId) ? "System\\CurrentControlSet\\Services\\VxD\\%s"
                                      : "System\\CurrentControlSet\\Services\\%s",
                  "DriverX");
    return key;
}

std::string DriverXDeviceKey(int platformId, const std::string& name) {
    // For eurosmart, Windows 9x gives System\CurrentControlSet\Services\VxD\DriverX\eurosmart,
    // with no Parameters level.
    return DriverXServiceKey(platformId) + (IsWin9x(platformId) ? "\\" : "\\Parameters\\") + name;
}

void InitConfig(DriverXConfig& config) {
    config = DriverXConfig{};
    // The record size decides whether DmaBufSize is read and written; a smaller size leaves that
    // field out.
    config.recordSize = DRIVERX_CONFIG_RECORD_SIZE;
    config.interfaceType = DRIVERX_INTERFACE_ISA;
}

bool ReadConfig(RegistryStore& store, int platformId, const std::string& name,
                DriverXConfig& config) {
    // On the NT family this read can create the Parameters key, even when the device turns out to
    // be absent.
    const auto parent = OpenParent(store, platformId);
    if (!parent) return false;
    const std::string key = *parent + "\\" + name;
    if (!store.HasKey(key)) return false;
    const auto get = [&](const char* value) { return store.Query(key, value); };
    const auto flag = [&](const char* value) {
        const auto v = get(value);
        return uint32_t(v && *v != 0);
    };
    const auto copy = [&](const char* value, uint32_t& field) {
        // A missing value leaves the field as the caller set it, so InitConfig has to run first.
        if (const auto v = get(value)) field = *v;
    };

    copy("BusNumber", config.busNumber);
    copy("InterfaceType", config.interfaceType);
    // One field holds either the PCI vendor id or the conflict flag, so the interface type must be
    // known before it is filled.
    if (config.interfaceType == DRIVERX_INTERFACE_PCI) {
        copy("VendorID", config.vendorIdOrIgnoreConflicts);
        copy("DeviceID", config.deviceId);
    }
    const auto range = [&](const char* baseName, const char* countName, uint32_t& has,
                           uint32_t& base, uint32_t& count) {
        const auto b = get(baseName);
        has = b.has_value();
        if (!b) return;
        base = *b;
        if (const auto c = get(countName)) {
            count = *c;
        } else {
            // A base without a count is no range: PortBase 0x330 with no PortCount ends with
            // hasPortRange 0 and portBase 0.
            has = 0;
            base = 0;
        }
    };
    range("PortBase", "PortCount", config.hasPortRange, config.portBase, config.portCount);
    const auto level = get("InterruptLevel");
    config.hasInterrupt = level.has_value();
    if (level) config.interruptLevel = *level;
    // A zero operation counts as none, and its companion values are then not read.
    if (const auto op = get("IsrOp"); op && *op != 0) {
        config.isrOp = *op;
        copy("IsrOffset", config.isrOffset);
        copy("IsrData", config.isrData);
    }
    if (const auto op = get("IsrIdOp"); op && *op != 0) {
        config.isrIdOp = *op;
        copy("IsrIdOffset", config.isrIdOffset);
        copy("IsrIdMask", config.isrIdMask);
        copy("IsrIdValue", config.isrIdValue);
    }
    config.dynamic = flag("Dynamic");
    range("MemBase", "MemCount", config.hasMemRange, config.memBase, config.memCount);
    if (config.interfaceType != DRIVERX_INTERFACE_PCI)
        config.vendorIdOrIgnoreConflicts = flag("IgnoreConflicts");
    config.memoryIo = flag("MemoryIo");
    if (config.recordSize >= DRIVERX_CONFIG_RECORD_SIZE) copy("DmaBufSize", config.dmaBufSize);
    return true;
}

bool WriteConfig(RegistryStore& store, int platformId, const std::string& name,
                 const DriverXConfig& config) {
    const auto parent = OpenParent(store, platformId);
    if (!parent) return false;
    const std::string key = *parent + "\\" + name;
    store.CreateKey(key);
    // Clearing every known value first keeps a setting that config no longer holds from surviving,
    // since the writes below skip unset ones.
    for (const char* value :
         {"InterfaceType", "BusNumber",       "VendorID",   "DeviceID", "PortBase",
          "PortCount",     "InterruptLevel",  "IsrOp",      "IsrData",  "IsrOffset",
          "Dynamic",       "IgnoreConflicts", "MemBase",    "MemCount", "IsrIdOp",
          "IsrIdMask",     "IsrIdOffset",     "IsrIdValue", "MemoryIo", "DmaBufSize"})
        store.Delete(key, value);

    // Each group is written only while every earlier write succeeded.
    const auto writeAll = [&]() {
        const auto set = [&](const char* value, uint32_t v) { return store.Set(key, value, v); };
        const bool pci = config.interfaceType == DRIVERX_INTERFACE_PCI;
        if (config.interfaceType != DRIVERX_INTERFACE_ISA &&
            !set("InterfaceType", config.interfaceType))
            return;
        if (pci) {
            if (!set("VendorID", config.vendorIdOrIgnoreConflicts) ||
                !set("DeviceID", config.deviceId))
                return;
        } else if (config.interfaceType != DRIVERX_INTERFACE_ISA &&
                   !set("BusNumber", config.busNumber)) {
            return;
        }
        if (config.hasPortRange &&
            (!set("PortBase", config.portBase) || !set("PortCount", config.portCount)))
            return;
        if (config.hasInterrupt && !set("InterruptLevel", config.interruptLevel)) return;
        if (config.isrOp != 0 &&
            (!set("IsrOp", config.isrOp) || !set("IsrOffset", config.isrOffset) ||
             !set("IsrData", config.isrData)))
            return;
        if (config.isrIdOp != 0 &&
            (!set("IsrIdOp", config.isrIdOp) || !set("IsrIdOffset", config.isrIdOffset) ||
             !set("IsrIdMask", config.isrIdMask) || !set("IsrIdValue", config.isrIdValue)))
            return;
        if (config.dynamic && !set("Dynamic", 1)) return;
        if (config.hasMemRange &&
            (!set("MemBase", config.memBase) || !set("MemCount", config.memCount)))
            return;
        // Under PCI this field is a vendor id and must not be taken for the flag.
        if (!pci && config.vendorIdOrIgnoreConflicts && !set("IgnoreConflicts", 1)) return;
        if (config.memoryIo && !set("MemoryIo", 1)) return;
        if (config.recordSize >= DRIVERX_CONFIG_RECORD_SIZE) set("DmaBufSize", config.dmaBufSize);
    };
    writeAll();
    // The flush follows even a series of writes that was cut short, and the result true says only
    // that the parent key was found.
    store.Flush();
    return true;
}

void RefreshDeviceConfig(RegistryStore& store, int platformId, const std::string& name) {
    DriverXConfig config;
    InitConfig(config);
    // The result is not needed: if the device has no key yet, config keeps the InitConfig defaults
    // and WriteConfig creates the key from them. Reading must come before writing, which deletes
    // the stored values.
    ReadConfig(store, platformId, name, config);
    if (config.interfaceType != DRIVERX_INTERFACE_PCI) config.vendorIdOrIgnoreConflicts = 1;
    WriteConfig(store, platformId, name, config);
}

}  // namespace lab
