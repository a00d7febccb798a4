/*
 * Gives a card object its port access and carries its byte reads and writes. ConnectDevice prefers
 * a ready card bus and otherwise opens a DriverX device of its own; CardInPort and CardOutPort
 * then go through connection.bus without caring which it was.
 */
#include "shared/instruments/ConnectDevice.h"

#include "shared/core/CrtFormat.h"
#include "shared/instruments/ConnectionAdvice.h"
#include "shared/instruments/DriverXConfig.h"

namespace lab {

DeviceConnection ConnectDevice(const char* name, uint16_t base, const std::string& message,
                               const CardTransport& transport, const void* owner) {
    DeviceConnection connection;
    const PortAccess& access = transport.ports;
    if (access.cardBus) {
        connection.connected = true;
        // This bus is borrowed: driverBus stays empty, so the card bus must outlive the
        // connection.
        connection.bus = access.cardBus;
        return connection;
    }
    auto driverBus = std::make_unique<DriverXPortBus>(access.driver, base, owner);
    if (!driverBus->Client().Open(name)) {
        // The returned connection has a null bus, and the unopened driverBus is destroyed on
        // return.
        transport.Show(message + DeviceAdvice(name, access));
        return connection;
    }
    if (access.registry)
        RefreshDeviceConfig(*access.registry, driverBus->Client().PlatformId(), name);
    connection.connected = true;
    connection.throughDriver = true;
    // The raw pointer is taken before the move empties driverBus; the bus object itself does not
    // change address.
    connection.bus = driverBus.get();
    connection.driverBus = std::move(driverBus);
    return connection;
}

uint8_t CardInPort(const DeviceConnection& connection, uint16_t port) {
    return connection.bus ? connection.bus->In(port) : 0;
}

void CardOutPort(const DeviceConnection& connection, uint16_t port, uint8_t value) {
    if (connection.bus) connection.bus->Out(port, value);
}

std::string DriverXConnectionMessage(const char* device, uint16_t base, uint16_t count) {
    return CrtFormat(
        "Erreur de connexion à DriverX !\n\nParamètres de connexion:\nDevice: %s\nBus Type: "
        "ISA\nUses port range\nPort Base: 0X%X\nPort Count: 0X%X\nIgnore ressource conflicts",
        device, base, count);
}

}  // namespace lab
