// The toolbar icons at start: the first lookup in a process pays for reading the icon themes,
// so every iteration is a fresh child process (fork after the application is made) that
// builds the bench program's icons once, either
//   Probed   through CommandIcons, whose cache probe skips Qt for names no theme holds, or
//   QtLookup asking Qt's own QIcon::fromTheme for every themed name.
// The platform is the one of the environment (offscreen unless QT_QPA_PLATFORM says more).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>

#include <ctime>

#include "shared/ui/framework/CommandIcons.h"

namespace {

void QtLookup() {
    for (int id = 0; id < 65536; ++id) {
        const char* name = lab::CommandIconName(lab::IconProgram::Bench, id);
        if (!name) continue;
        const QString iconName = QString::fromLatin1(name);
        const QString file = iconName + QStringLiteral(".svg");
        QIcon icon =
            lab::IsThemeIconName(name)
                ? QIcon::fromTheme(iconName, QIcon(QStringLiteral(":/icons/actions/") + file))
                : QIcon(QStringLiteral(":/icons/commands/") + file);
        benchmark::DoNotOptimize(icon);
    }
}

void Probed() {
    auto icons = lab::CommandIcons(lab::IconProgram::Bench);
    benchmark::DoNotOptimize(icons);
}

// The processor time the child spends in `body`, in seconds, read back through a pipe: on a
// shared machine it varies far less than the elapsed time.
double InChild(void (*body)()) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        timespec start{}, end{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
        body();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
        const double seconds = static_cast<double>(end.tv_sec - start.tv_sec) +
                               static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
        (void)!write(ends[1], &seconds, sizeof seconds);
        _exit(0);
    }
    close(ends[1]);
    double seconds = -1;
    if (read(ends[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return seconds;
}

void Run(benchmark::State& state, void (*body)()) {
    for (auto _ : state) {
        const double seconds = InChild(body);
        if (seconds < 0) {
            state.SkipWithError("the child did not report");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_Probed(benchmark::State& state) {
    Run(state, &Probed);
}
void BM_QtLookup(benchmark::State& state) {
    Run(state, &QtLookup);
}
BENCHMARK(BM_Probed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QtLookup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
