#include "shared/instruments/ConnectDevice.h"

#include "shared/core/CrtFormat.h"
#include "shared/instruments/ConnectionAdvice.h"
#include "shared/instruments/DriverXConfig.h"

namespace lab {

DeviceConnection ConnectDevice(const char* name, const std::string& message,
                               const CardTransport& transport, const void* owner) {
    DeviceConnection connection;
    const PortAccess& access = transport.ports;
    if (access.cardBus) {
        connection.connected = true;
        connection.bus = access.cardBus;
        return connection;
    }
    connection.client = std::make_unique<CDriverXClient>(access.driver, owner);
    if (!connection.client->Open(name)) {
        transport.Show(message + DeviceAdvice(name, access));
        return connection;
    }
    if (access.registry)
        RefreshDeviceConfig(*access.registry, connection.client->PlatformId(), name);
    connection.connected = true;
    return connection;
}

uint8_t CardInPort(const DeviceConnection& connection, uint16_t base, uint16_t port) {
    if (connection.bus) return connection.bus->In(port);
    return connection.client ? connection.client->ReadByte(uint16_t(port - base)) : 0;
}

void CardOutPort(const DeviceConnection& connection, uint16_t base, uint16_t port, uint8_t value) {
    if (connection.bus)
        connection.bus->Out(port, value);
    else if (connection.client)
        connection.client->WriteByte(uint16_t(port - base), value);
}

std::string DriverXConnectionMessage(const char* device, uint16_t base, uint16_t count) {
    return CrtFormat(
        "Erreur de connexion à DriverX !\n\nParamètres de connexion:\nDevice: %s\nBus Type: "
        "ISA\nUses port range\nPort Base: 0X%X\nPort Count: 0X%X\nIgnore ressource conflicts",
        device, base, count);
}

}  // namespace lab
