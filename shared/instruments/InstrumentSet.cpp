/*
 * Owns whatever serves the ports and lends raw pointers to it through the card transport. Start
 * releases the previous set-up, picks one bus kind, builds only the objects that kind needs
 * besides the registry store, and publishes the pointers last. Meter later combines a serial path
 * with a window. Pointers taken from an earlier Start or UseCards are stale once Release has run
 * on objects this set owned.
 */
#include "shared/instruments/InstrumentSet.h"

#include "shared/instruments/DevPortBus.h"
#include "shared/instruments/DirectPortBus.h"
#include "shared/instruments/PortDriver.h"
#include "shared/instruments/RegistryStore.h"
#include "shared/instruments/sim/SimWorld.h"

namespace lab {
namespace {

class HeadlessSerialWindow : public SerialWindow {
public:
    SerialMonitor& Monitor() override { return m_monitor; }

private:
    // Declared before the monitor, which is constructed with a reference to it and must be
    // destroyed first.
    ManualTimerControl m_timers;
    SerialMonitor m_monitor{m_timers};
};

}  // namespace

InstrumentSet::InstrumentSet() = default;

InstrumentSet::~InstrumentSet() {
    Release();
}

void InstrumentSet::Release() {
    // The cards' transport points into what is released.
    m_cards.ports = PortAccess{};
    // The driver goes first because it was built on the registry store and the port bus released
    // after it.
    m_driver.reset();
    m_registry.reset();
    m_devPort.reset();
    m_direct.reset();
    m_world.reset();
}

void InstrumentSet::UseCards(const CardTransport& cards) {
    Release();
    m_cards = cards;
}

InstrumentSetupResult InstrumentSet::Start(const InstrumentChoice& choice,
                                           const InstrumentSettings& settings,
                                           SimEnvironment::Bench bench) {
    Release();
    InstrumentSetupResult result;
    // --simulate wins over --bus, which wins over the settings; an unknown name in the settings
    // falls back to Device without an error.
    if (choice.simulate)
        result.kind = BusKind::Sim;
    else if (choice.bus)
        result.kind = *choice.bus;
    else
        result.kind = ParseBusKind(settings.bus).value_or(BusKind::Device);

    // Set before the bus is chosen, so that the simulated meter can replace both paths below.
    SetComPortPath(0, settings.com1Path.empty() ? DEFAULT_COM_PORT_PATHS[0] : settings.com1Path);
    SetComPortPath(1, settings.com2Path.empty() ? DEFAULT_COM_PORT_PATHS[1] : settings.com2Path);

    PortAccess& access = result.ports;
    access.kind = result.kind;
    m_registry = std::make_unique<RegistryStore>(
        settings.registryPath.empty() ? DefaultRegistryPath() : settings.registryPath);
    access.registry = m_registry.get();
    switch (result.kind) {
        case BusKind::Sim:
            m_world = std::make_unique<SimWorld>(bench);
            access.cardBus = &m_world->Bus();
            // Choosing the sim bus by name simulates the cards only; COM1 and COM2 then keep their
            // configured paths.
            if (choice.simulate && m_world->StartMeter(true)) {
                result.meterSimulated = true;
                SetComPortPath(0, m_world->Meter().DevicePath());
                SetComPortPath(1, m_world->Meter().DevicePath());
            }
            break;
        case BusKind::Direct:
            m_direct = std::make_unique<DirectPortBus>();
            // When access is refused, cardBus stays null and directAccess reports false; no other
            // bus is tried.
            if (m_direct->Acquire()) access.cardBus = m_direct.get();
            result.directAccess = access.cardBus != nullptr;
            break;
        case BusKind::Device:
            m_devPort = std::make_unique<DevPortBus>();
            m_driver = std::make_unique<PortDriver>(*m_registry, *m_devPort);
            access.driver = m_driver.get();
            break;
    }
    // Only the ports are replaced, so a message sink set earlier stays in place.
    m_cards.ports = access;
    return result;
}

MeterLine InstrumentSet::Meter(int model, int port) const {
    MeterLine line;
    line.window = m_windows ? m_windows() : std::make_unique<HeadlessSerialWindow>();
    line.path = ComPortPath(port);
    line.model = model;
    line.port = port;
    return line;
}

}  // namespace lab
