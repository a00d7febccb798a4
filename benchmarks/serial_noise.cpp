// What line noise costs while a power-meter link is open: a far end sending non-ASCII bytes
// without line ends at 1.6 KB/s into the serial window the link shows.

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
#include "shared/ui/shell/InstrumentServices.h"

namespace {

// User plus system time of all threads in the process, so the noise thread's own work is counted
// too.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Writes 16 noise bytes every 10 ms to the far end of the terminal until stopped.
class NoiseSource {
public:
    explicit NoiseSource(int master) : m_master(master), m_thread([this] { Run(); }) {}
    // Raises the flag before joining, as Run only ends once it sees it; the wait is normally at
    // most one 10 ms sleep. Destroying a thread that is still joinable would terminate the
    // program.
    ~NoiseSource() {
        m_stop = true;
        m_thread.join();
    }
    NoiseSource(const NoiseSource&) = delete;
    NoiseSource& operator=(const NoiseSource&) = delete;

private:
    void Run() {
        // The fixed seed repeats the same byte sequence on each run.
        std::mt19937 random(7);
        // Every value has its top bit set, so neither a line feed (0x0A) nor any other ASCII byte
        // can occur. The distribution works on int because the standard does not allow it a
        // character type.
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
    // Declared last so that m_master and m_stop are initialised before the thread starts reading
    // them.
    std::thread m_thread;
};

void NoisyLineLink(benchmark::State& state) {
    // QApplication keeps references to argc and argv, so both must outlive it.
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int master = -1;
    int slave = -1;
    char path[128] = {};
    if (::openpty(&master, &slave, path, nullptr, nullptr) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    lab::InstrumentSet instruments;
    lab::InstallQtInstrumentServices(instruments);
    // Port 0 is pointed at the slave end before the link is made; the noise enters at the master
    // end.
    instruments.SetComPortPath(0, path);
    for (auto _ : state) {
        lab::CLabmasterLink link(instruments.Meter(0, 0));
        // Declared after the link, so it is stopped and joined before the link is destroyed.
        NoiseSource noise(master);
        // Read after the link and the thread are set up, which leaves the cost of opening them out
        // of the figure.
        const double cpu0 = ProcessCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        // Ends the event loop below after the given number of milliseconds.
        QTimer::singleShot(int(state.range(0)), &app, &QApplication::quit);
        app.exec();
        const double cpu = ProcessCpuSeconds() - cpu0;
        // Elapsed time is in milliseconds: 0.5 s of processor time over 10,000 ms gives 5 percent.
        // Several busy threads could push it above 100.
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / (double(wall.elapsed()) / 1000.0);
        state.counters["received_bytes"] = double(link.Window().Monitor().Received());
    }
    ::close(slave);
    ::close(master);
}
// One iteration already lasts 10 s, in which the source sends at most about 16,000 bytes.
BENCHMARK(NoisyLineLink)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
