#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/instruments/PortBus.h"

namespace lab {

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

// What InstrumentSet::Start set up.
struct InstrumentSetupResult {
    BusKind kind = BusKind::Device;
    // What the card objects are given; valid while the set holds it.
    PortAccess ports;
    bool directAccess = false;
    bool meterSimulated = false;
};

// Where the DriverX registry store lives unless the settings say otherwise:
// $XDG_CONFIG_HOME/opticslab/driverx.reg (or ~/.config/...).
std::string DefaultRegistryPath();

}  // namespace lab
