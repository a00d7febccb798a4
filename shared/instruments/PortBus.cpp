/*
 * Maps a bus name to its kind; matching is exact, so "SIM" gives no value.
 */
#include "shared/instruments/PortBus.h"

namespace lab {
std::optional<BusKind> ParseBusKind(std::string_view name) {
    if (name == "sim") return BusKind::Sim;
    if (name == "direct") return BusKind::Direct;
    if (name == "device") return BusKind::Device;
    return std::nullopt;
}

}  // namespace lab
