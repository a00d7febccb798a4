/*
 * Times the same card reading over two transports: straight on the simulated bus, and through a
 * port driver set up from a registry held in memory. Both cases use the same simulated bench and
 * laser current, so the difference between the figures is the cost of the driver path.
 */
#include <benchmark/benchmark.h>

#include "shared/instruments/CEurosmart.h"
#include "shared/instruments/CardTransport.h"
#include "shared/instruments/PortDriver.h"
#include "shared/instruments/RegistryStore.h"
#include "shared/instruments/sim/SimWorld.h"

namespace {

// ReadVolts(0, 0, 128) on the simulated card, addressed directly.
void ReadVoltsSimulatedBus(benchmark::State& state) {
    lab::SimWorld world(lab::SimEnvironment::Bench::Laser);
    world.Environment().SetLaserCurrentMa(80.0);
    lab::CardTransport transport{{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}};
    lab::CEurosmart card(transport);
    for (auto _ : state) benchmark::DoNotOptimize(card.ReadVolts(0, 0, 128));
}
BENCHMARK(ReadVoltsSimulatedBus)->Unit(benchmark::kMicrosecond);

// The same through the DriverX client, served by the driver layer in memory.
void ReadVoltsDeviceClient(benchmark::State& state) {
    lab::SimWorld world(lab::SimEnvironment::Bench::Laser);
    world.Environment().SetLaserCurrentMa(80.0);
    lab::RegistryStore registry;
    const std::string key = "System\\CurrentControlSet\\Services\\DriverX\\Parameters\\eurosmart";
    // The keys and values are entered before the driver and the card are built on this registry.
    registry.CreateKey("System\\CurrentControlSet\\Services\\DriverX");
    registry.CreateKey(key);
    registry.Set(key, "PortBase", 0x330);
    registry.Set(key, "PortCount", 0x12);
    lab::PortDriver driver(registry, world.Bus());
    lab::CardTransport transport{{lab::BusKind::Device, nullptr, &driver, &registry}};
    lab::CEurosmart card(transport);
    // Once an error is set here, the loop below runs no iterations, so no figure is reported for
    // an absent card.
    if (!card.m_present) state.SkipWithError("card not present");
    for (auto _ : state) benchmark::DoNotOptimize(card.ReadVolts(0, 0, 128));
}
BENCHMARK(ReadVoltsDeviceClient)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
