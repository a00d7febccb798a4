#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "shared/instruments/CLabmasterLink.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/MeterQueryCycle.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/framework/CDialog.h"
#include "shared/ui/framework/DialogTimerControl.h"
#include "shared/ui/shell/InstrumentServices.h"

namespace {

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A dialog reading a silent simulated meter through the query cycle, as the acquisitions do:
// the share of one core the whole process uses while it waits.
class Reader : public lab::CDialog {
public:
    Reader() : m_cycle(m_timers, {.accept = [](float v) { return v < 0.03f; }}) {}
    void OnTimer(int id) override { m_cycle.OnTimer(id); }
    void Run(lab::CLabmasterLink& link) {
        m_cycle.SetLink(&link);
        m_cycle.Start();
    }

private:
    lab::DialogTimerControl m_timers{*this};
    lab::MeterQueryCycle m_cycle;
};

void SilentMeterLink(benchmark::State& state) {
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lab::InstrumentSet instruments;
    lab::StartInstruments({"--simulate"}, lab::SimEnvironment::Bench::Laser, instruments);
    instruments.Simulated()->Meter().SetMode(lab::SimPowerMeter::Mode::Silent);
    for (auto _ : state) {
        lab::CLabmasterLink link(instruments.Meter(0, 0));
        Reader reader;
        reader.Run(link);
        const double cpu0 = ProcessCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(int(state.range(0)), &app, &QApplication::quit);
        app.exec();
        const double cpu = ProcessCpuSeconds() - cpu0;
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / (double(wall.elapsed()) / 1000.0);
    }
}
BENCHMARK(SilentMeterLink)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
