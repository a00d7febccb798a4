#pragma once

#include <cstdint>
#include <ctime>

namespace lab {

// Every wait, sleep and timestamp of the programs goes through the current clock, so tests can
// replace it with a ManualClock whose sleeps advance time and return at once.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale.
    virtual int64_t NowMs() = 0;
    virtual void SleepMs(int64_t ms) = 0;
    // Wall-clock time for dates shown to the user.
    virtual std::time_t WallTime() = 0;

    static Clock& Current();
    // Installs a clock (nullptr restores the system clock); returns the previous one.
    static Clock* Install(Clock* clock);
};

class SystemClock : public Clock {
public:
    int64_t NowMs() override;
    void SleepMs(int64_t ms) override;
    std::time_t WallTime() override;
};

class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t startMs = 0, std::time_t wall = 1766047606)
        : m_now(startMs), m_wall(wall) {}
    int64_t NowMs() override { return m_now; }
    void SleepMs(int64_t ms) override { Advance(ms); }
    std::time_t WallTime() override { return m_wall + static_cast<std::time_t>(m_now / 1000); }
    void Advance(int64_t ms) { m_now += ms > 0 ? ms : 0; }

private:
    int64_t m_now;
    std::time_t m_wall;
};

// Installs a clock for the lifetime of the object (tests).
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : m_previous(Clock::Install(&clock)) {}
    ~ScopedClock() { Clock::Install(m_previous); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};

}  // namespace lab
