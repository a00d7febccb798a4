#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/instruments/PortBus.h"
#include "shared/instruments/sim/SimEnvironment.h"

namespace lab {

class SimWorld;

// The start-up choice of the command line: --simulate, --bus sim|direct|device.
struct InstrumentChoice {
    std::optional<BusKind> bus;
    bool simulate = false;
};

// The program settings that concern the instruments; empty strings mean the defaults.
struct InstrumentSettings {
    std::string bus;
    std::string registryPath;
    std::string com1Path;
    std::string com2Path;
};

// Reads --simulate, --bus NAME and --bus=NAME; other arguments are left to the caller. False
// with a French message in *error for a missing or unknown bus name.
bool ParseInstrumentArguments(const std::vector<std::string>& args, InstrumentChoice& choice,
                              std::string* error);

struct InstrumentSetupResult {
    BusKind kind = BusKind::Device;
    // What the card objects are to be given; valid until ShutdownInstruments.
    PortAccess ports;
    bool directAccess = false;
    bool meterSimulated = false;
};

// Sets up the port bus and the serial-port mapping: the bus from the command line, else from the
// settings, else the DriverX device; --simulate also maps COM1 and COM2 onto the simulated
// meter. The bus and what serves it live until ShutdownInstruments; the caller hands
// result.ports to the card objects. Called once, before any instrument object exists.
InstrumentSetupResult SetupInstruments(const InstrumentChoice& choice,
                                       const InstrumentSettings& settings,
                                       SimEnvironment::Bench bench);
// Releases what SetupInstruments installed.
void ShutdownInstruments();

// The simulated bench when the simulated bus is in use, else null.
SimWorld* SimulatedWorld();

// Where the DriverX registry store lives unless the settings say otherwise:
// $XDG_CONFIG_HOME/opticslab/driverx.reg (or ~/.config/...).
std::string DefaultRegistryPath();

}  // namespace lab
