#pragma once

#include <memory>
#include <string>

#include "shared/instruments/CLabmasterLink.h"
#include "shared/instruments/CardTransport.h"
#include "shared/instruments/InstrumentSetup.h"
#include "shared/instruments/SerialMonitor.h"
#include "shared/instruments/sim/SimEnvironment.h"

namespace lab {

class DevPortBus;
class DirectPortBus;
class PortDriver;
class RegistryStore;
class SimWorld;

// The instruments of one program: the port bus and what serves it (the simulated bench, the
// port instructions, or the DriverX driver and its registry store), the device paths of COM1
// and COM2, and how a meter link's serial window is made. Cards get their transport from it,
// meter links their serial line and window. A new set reaches no card (every card stays
// unconnected), uses the default serial paths and windowless monitors.
class InstrumentSet {
public:
    InstrumentSet();
    ~InstrumentSet();
    InstrumentSet(const InstrumentSet&) = delete;
    InstrumentSet& operator=(const InstrumentSet&) = delete;

    // Sets up the bus and the serial paths, replacing what the set held: the bus from the
    // command line, else from the settings, else the DriverX device; --simulate also maps COM1
    // and COM2 onto the simulated meter, served from its own thread.
    InstrumentSetupResult Start(const InstrumentChoice& choice, const InstrumentSettings& settings,
                                SimEnvironment::Bench bench);
    // Hands cards a transport someone else owns (a test bench); what Start set up is released.
    void UseCards(const CardTransport& cards);
    // Where the cards' message boxes go.
    void SetCardMessages(InstrumentMessageSink sink) { m_cards.messages = std::move(sink); }
    const CardTransport& Cards() const { return m_cards; }

    // The simulated bench when the simulated bus was started, else null.
    SimWorld* Simulated() const { return m_world.get(); }

    // Device paths of COM1 (port 0) and COM2 (port 1).
    const std::string& ComPortPath(int port) const { return m_comPaths[port == 1 ? 1 : 0]; }
    void SetComPortPath(int port, const std::string& path) { m_comPaths[port == 1 ? 1 : 0] = path; }
    // How each meter link's serial window is made; an empty factory gives windowless monitors.
    void SetSerialWindowFactory(SerialWindowFactory factory) { m_windows = std::move(factory); }
    // What a meter link of this model on COM(port + 1) is built from.
    MeterLine Meter(int model, int port) const;

private:
    void Release();

    CardTransport m_cards;
    std::unique_ptr<SimWorld> m_world;
    std::unique_ptr<DirectPortBus> m_direct;
    std::unique_ptr<DevPortBus> m_devPort;
    std::unique_ptr<RegistryStore> m_registry;
    std::unique_ptr<PortDriver> m_driver;
    std::string m_comPaths[2] = {DEFAULT_COM_PORT_PATHS[0], DEFAULT_COM_PORT_PATHS[1]};
    SerialWindowFactory m_windows;
};

}  // namespace lab
