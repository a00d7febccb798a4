/*
 * Reads the instrument options from the command line and works out the default place of the
 * registry store.
 */
#include "shared/instruments/InstrumentSetup.h"

#include <cstdlib>

namespace lab {

bool ParseInstrumentArguments(const std::vector<std::string>& args, InstrumentChoice& choice,
                              std::string* error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> name;
        if (arg == "--simulate") {
            choice.simulate = true;
        } else if (arg == "--bus") {
            // A trailing --bus gives an empty name, which is refused below like an unknown one;
            // otherwise the name is consumed here and not read again as an option.
            name = i + 1 < args.size() ? args[++i] : std::string();
        } else if (arg.rfind("--bus=", 0) == 0) {
            name = arg.substr(6);
        }
        if (!name) continue;
        // With several --bus options the last one holds, but parsing stops at the first bad name.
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
    // A variable that is set but empty counts as unset.
    if (xdg && *xdg) return std::string(xdg) + "/opticslab/driverx.reg";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/opticslab/driverx.reg";
}

}  // namespace lab
