#include "shared/instruments/PortBus.h"

namespace lab {
namespace {
PortAccess g_access;
}  // namespace

std::optional<BusKind> ParseBusKind(std::string_view name) {
    if (name == "sim") return BusKind::Sim;
    if (name == "direct") return BusKind::Direct;
    if (name == "device") return BusKind::Device;
    return std::nullopt;
}

const PortAccess& CurrentPortAccess() {
    return g_access;
}

PortAccess InstallPortAccess(const PortAccess& access) {
    PortAccess previous = g_access;
    g_access = access;
    return previous;
}

bool DirectPortAccess() {
    return g_access.kind == BusKind::Direct && g_access.cardBus != nullptr;
}

}  // namespace lab
