// What an open power-meter link costs the process: waiting on a silent meter, and line noise
// (non-ASCII bytes without line ends at 1.6 KB/s) arriving into the serial window.

#include <benchmark/benchmark.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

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

// A windowed program without a display.
struct OffscreenApp {
    int argc = 1;
    char name[6] = "bench";
    char* argv[2] = {name, nullptr};
    bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app{argc, argv};
};

// The share of one core the whole process uses while its event loop runs for ms.
double CpuPercentWhileRunning(QApplication& app, int ms) {
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(ms, &app, &QApplication::quit);
    app.exec();
    const double cpu = ProcessCpuSeconds() - cpu0;
    return 100.0 * cpu / (double(wall.elapsed()) / 1000.0);
}

void SilentMeterLink(benchmark::State& state) {
    OffscreenApp offscreen;
    QApplication& app = offscreen.app;
    lab::InstrumentSet instruments;
    lab::StartInstruments({"--simulate"}, lab::SimEnvironment::Bench::Laser, instruments);
    instruments.Simulated()->Meter().SetMode(lab::SimPowerMeter::Mode::Silent);
    for (auto _ : state) {
        lab::CLabmasterLink link(instruments.Meter(0, 0));
        Reader reader;
        reader.Run(link);
        state.counters["cpu_percent_of_one_core"] =
            CpuPercentWhileRunning(app, int(state.range(0)));
    }
}
BENCHMARK(SilentMeterLink)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Writes 16 noise bytes every 10 ms to the far end of the terminal until stopped.
class NoiseSource {
public:
    explicit NoiseSource(int master) : m_master(master), m_thread([this] { Run(); }) {}
    ~NoiseSource() {
        m_stop = true;
        m_thread.join();
    }
    NoiseSource(const NoiseSource&) = delete;
    NoiseSource& operator=(const NoiseSource&) = delete;

private:
    void Run() {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> high(0x80, 0xFF);
        while (!m_stop) {
            unsigned char chunk[16];
            for (unsigned char& c : chunk) c = static_cast<unsigned char>(high(random));
            if (::write(m_master, chunk, sizeof chunk) < 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    int m_master;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void NoisyLineLink(benchmark::State& state) {
    OffscreenApp offscreen;
    QApplication& app = offscreen.app;
    int master = -1;
    int slave = -1;
    char path[128] = {};
    if (::openpty(&master, &slave, path, nullptr, nullptr) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    lab::InstrumentSet instruments;
    lab::InstallQtInstrumentServices(instruments);
    instruments.SetComPortPath(0, path);
    for (auto _ : state) {
        lab::CLabmasterLink link(instruments.Meter(0, 0));
        NoiseSource noise(master);
        state.counters["cpu_percent_of_one_core"] =
            CpuPercentWhileRunning(app, int(state.range(0)));
        state.counters["received_bytes"] = double(link.Window().Monitor().Received());
    }
    ::close(slave);
    ::close(master);
}
BENCHMARK(NoisyLineLink)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
