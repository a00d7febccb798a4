// Wake-ups of an idle program: starts vex or goniax (with its one new document) on a private
// Xvfb display, with openbox when it is installed, lets it settle, then counts the context
// switches of all its threads over 10 s from /proc/<pid>/task/*/status. An idle program that
// never polls stays at 0 per second.
//
//     build/benchmarks/bench_idle_wakeups                  (all four cases)
//     build/benchmarks/bench_idle_wakeups --benchmark_filter=goniax
//     build/benchmarks/bench_idle_wakeups --build=/other/build  (another build's programs)

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Start-up work must be over before the first reading, or its context switches would count as idle
// ones.
constexpr auto SETTLE = 4s;
constexpr int WINDOW_SECONDS = 10;

// Starts a program with exactly the given environment, nothing inherited, and its output
// discarded. Returns the pid, or -1 on failure. The pointer arrays borrow the strings of argv and
// env, which need to live only until the spawn call returns; both arrays must end with a null
// pointer.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // The content of pid is unspecified after a failed spawn, so it is set back to -1 for the
    // callers' checks.
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Ends a child and reaps it. It gets 50 polls of 100 ms, about 5 s, to react to SIGTERM before
// SIGKILL. The guard matters: kill() with 0 or -1 would signal this process group or every process
// it may reach.
void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(100ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Splits PATH at the colons and looks for an executable of that name. For "/usr/bin:/bin" the
// first colon is at 8, so the next search starts at 9; there no colon is found and "/bin" is the
// last entry. Empty entries are skipped.
bool OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? end : end - start);
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

// Sum of voluntary and involuntary context switches over the live threads of pid.
long long ContextSwitches(pid_t pid) {
    long long total = 0;
    std::error_code ec;
    // With ec, a process that is already gone gives an empty loop and a total of 0 instead of an
    // exception.
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream status(task.path() / "status");
        std::string line;
        // Both names are tested as prefixes: "nonvoluntary" contains "voluntary" but does not
        // start with it, so no line is added twice.
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::stoll(line.substr(line.find(':') + 1));
    }
    return total;
}

// A private X display for the measurement.
struct Display {
    int number = -1;
    pid_t server = -1;
    pid_t wm = -1;
    fs::path home;

    // Tries display numbers 90 to 139 until a server comes up, then makes the private home and
    // starts the window manager. If none comes up, number stays -1, which the caller must check.
    Display() {
        for (int n = 90; n < 140; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (fs::exists(socket) || fs::exists(lock)) continue;
            server = Spawn({"Xvfb", ":" + std::to_string(n), "-screen", "0", "1600x1000x24",
                            "-nolisten", "tcp"},
                           {"PATH=/usr/bin:/bin"});
            // The socket's appearance is the sign that the server is up; the wait is at most 100 *
            // 50 ms = 5 s.
            for (int i = 0; i < 100 && server > 0 && !fs::exists(socket); ++i)
                std::this_thread::sleep_for(50ms);
            if (fs::exists(socket)) {
                number = n;
                break;
            }
            Stop(server);
            // The pid has been reaped and may be reused by the system, so the destructor must not
            // see it again.
            server = -1;
        }
        // mkdtemp writes the final name into this buffer, so it has to be a writable array.
        char pattern[] = "/tmp/idle-wakeups-XXXXXX";
        if (mkdtemp(pattern)) home = pattern;
        // Comes after number and home are set, because Environment() builds its strings from both.
        if (number >= 0 && OnPath("openbox")) {
            wm = Spawn({"openbox"}, Environment());
            std::this_thread::sleep_for(1s);
        }
    }
    // Clients go before their server. The error code keeps remove_all from throwing out of the
    // destructor.
    ~Display() {
        Stop(wm);
        Stop(server);
        std::error_code ec;
        if (!home.empty()) fs::remove_all(home, ec);
    }
    // The complete environment of a started program. The private folders keep the user's own
    // settings out of the measurement and are deleted with home. The last entry turns off the leak
    // check at exit in builds with AddressSanitizer.
    std::vector<std::string> Environment() const {
        return {"DISPLAY=:" + std::to_string(number),
                "HOME=" + home.string(),
                "XDG_CONFIG_HOME=" + (home / "config").string(),
                "XDG_DATA_HOME=" + (home / "data").string(),
                "XDG_CACHE_HOME=" + (home / "cache").string(),
                "XDG_RUNTIME_DIR=" + home.string(),
                "PATH=/usr/bin:/bin",
                "QT_QPA_PLATFORM=xcb",
                "ASAN_OPTIONS=detect_leaks=0"};
    }
};

// The build folder holding bench/vex and pattern/goniax: this program's own, or --build=DIR
// (to measure another build the same way).
fs::path g_build;

fs::path ProgramPath(const std::string& name) {
    return g_build / (name == "vex" ? "bench" : "pattern") / name;
}

// Each call has its own display, so the cases share no server, window manager or settings. Every
// early return still cleans up through the Display destructor.
void IdleWakeups(benchmark::State& state, const std::string& program, bool simulate) {
    Display display;
    if (display.number < 0) {
        state.SkipWithError("no Xvfb display could be started");
        return;
    }
    const fs::path exe = ProgramPath(program);
    if (!fs::exists(exe)) {
        state.SkipWithError(("not built: " + exe.string()).c_str());
        return;
    }
    for (auto _ : state) {
        std::vector<std::string> argv = {exe.string()};
        if (simulate) argv.push_back("--simulate");
        const pid_t pid = Spawn(argv, display.Environment());
        if (pid <= 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        std::this_thread::sleep_for(SETTLE);
        // A result equal to pid means the child has ended and is reaped by this very call, so
        // Stop() is not needed on this path.
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            state.SkipWithError("the program ended during start-up");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const long long before = ContextSwitches(pid);
        std::this_thread::sleep_for(std::chrono::seconds(WINDOW_SECONDS));
        const long long after = ContextSwitches(pid);
        // Divides by the measured time, not by WINDOW_SECONDS, since the sleep can overrun: 25
        // switches in 10.0 s give 2.5 per second.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["wakeups_per_s"] = double(after - before) / seconds;
        std::printf("%s%s: %lld context switches in %.1f s = %.2f wake-ups/s%s\n", program.c_str(),
                    simulate ? " --simulate" : "", after - before, seconds,
                    double(after - before) / seconds,
                    display.wm > 0 ? " (openbox)" : " (no window manager)");
        Stop(pid);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Two steps up from the executable: build/benchmarks/bench_idle_wakeups gives build.
    g_build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        // This option is taken out here and the rest goes on to the benchmark library. The prefix
        // is 8 characters long, hence substr(8).
        if (arg.rfind("--build=", 0) == 0)
            g_build = fs::absolute(arg.substr(8));
        else
            rest.push_back(argv[i]);
    }
    argc = int(rest.size());
    argv = rest.data();
    for (const char* program : {"vex", "goniax"})
        for (bool simulate : {false, true}) {
            const std::string name =
                std::string("IdleWakeups/") + program + (simulate ? "/simulate" : "");
            // One fixed iteration, as each takes at least 14 s (settling plus window). The name is
            // what --benchmark_filter matches, for example IdleWakeups/goniax/simulate.
            benchmark::RegisterBenchmark(name.c_str(), IdleWakeups, std::string(program), simulate)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
