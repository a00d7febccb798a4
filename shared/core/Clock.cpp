/*
 * Holds one process-wide clock pointer, the system clock by default, and lets callers swap it
 * without handing over ownership.
 */
#include "shared/core/Clock.h"

#include <chrono>
#include <thread>

namespace lab {
namespace {
SystemClock g_system;
Clock* g_current = &g_system;
}  // namespace

Clock& Clock::Current() {
    return *g_current;
}

Clock* Clock::Install(Clock* clock) {
    Clock* previous = g_current;
    g_current = clock ? clock : &g_system;
    return previous;
}

int64_t SystemClock::NowMs() {
    using namespace std::chrono;
    // The steady clock ignores changes to the wall time, so only differences between readings have
    // meaning.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepMs(int64_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::time_t SystemClock::WallTime() {
    return std::time(nullptr);
}

}  // namespace lab
