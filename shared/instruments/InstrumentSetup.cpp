#include "shared/instruments/InstrumentSetup.h"

#include <cstdlib>
#include <memory>

#include "shared/instruments/DevPortBus.h"
#include "shared/instruments/DirectPortBus.h"
#include "shared/instruments/PortDriver.h"
#include "shared/instruments/RegistryStore.h"
#include "shared/instruments/SerialPort.h"
#include "shared/instruments/sim/SimWorld.h"

namespace lab {
namespace {

struct Installed {
    std::unique_ptr<SimWorld> world;
    std::unique_ptr<DirectPortBus> direct;
    std::unique_ptr<DevPortBus> devPort;
    std::unique_ptr<RegistryStore> registry;
    std::unique_ptr<PortDriver> driver;
};
Installed g_installed;

}  // namespace

bool ParseInstrumentArguments(const std::vector<std::string>& args, InstrumentChoice& choice,
                              std::string* error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> name;
        if (arg == "--simulate") {
            choice.simulate = true;
        } else if (arg == "--bus") {
            name = i + 1 < args.size() ? args[++i] : std::string();
        } else if (arg.rfind("--bus=", 0) == 0) {
            name = arg.substr(6);
        }
        if (!name) continue;
        choice.bus = ParseBusKind(*name);
        if (!choice.bus) {
            if (error)
                *error = "Option --bus : valeur \"" + *name +
                         "\" inconnue (attendu : sim, direct ou device).";
            return false;
        }
    }
    return true;
}

std::string DefaultRegistryPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/opticslab/driverx.reg";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/opticslab/driverx.reg";
}

InstrumentSetupResult SetupInstruments(const InstrumentChoice& choice,
                                       const InstrumentSettings& settings,
                                       SimEnvironment::Bench bench) {
    ShutdownInstruments();
    InstrumentSetupResult result;
    if (choice.simulate)
        result.kind = BusKind::Sim;
    else if (choice.bus)
        result.kind = *choice.bus;
    else
        result.kind = ParseBusKind(settings.bus).value_or(BusKind::Device);

    SetComPortPath(0, settings.com1Path.empty() ? kDefaultComPortPaths[0] : settings.com1Path);
    SetComPortPath(1, settings.com2Path.empty() ? kDefaultComPortPaths[1] : settings.com2Path);

    PortAccess& access = result.ports;
    access.kind = result.kind;
    g_installed.registry = std::make_unique<RegistryStore>(
        settings.registryPath.empty() ? DefaultRegistryPath() : settings.registryPath);
    access.registry = g_installed.registry.get();
    switch (result.kind) {
        case BusKind::Sim:
            g_installed.world = std::make_unique<SimWorld>(bench);
            access.cardBus = &g_installed.world->Bus();
            if (choice.simulate && g_installed.world->StartMeter(true)) {
                result.meterSimulated = true;
                SetComPortPath(0, g_installed.world->Meter().DevicePath());
                SetComPortPath(1, g_installed.world->Meter().DevicePath());
            }
            break;
        case BusKind::Direct:
            g_installed.direct = std::make_unique<DirectPortBus>();
            if (g_installed.direct->Acquire()) access.cardBus = g_installed.direct.get();
            result.directAccess = access.cardBus != nullptr;
            break;
        case BusKind::Device:
            g_installed.devPort = std::make_unique<DevPortBus>();
            g_installed.driver =
                std::make_unique<PortDriver>(*g_installed.registry, *g_installed.devPort);
            access.driver = g_installed.driver.get();
            break;
    }
    return result;
}

void ShutdownInstruments() {
    g_installed = Installed{};
}

SimWorld* SimulatedWorld() {
    return g_installed.world.get();
}

}  // namespace lab
