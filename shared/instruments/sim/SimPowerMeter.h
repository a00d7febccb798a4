#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lab {

// A power meter at the far end of a pseudo-terminal: it answers "r" (Labmaster) and
// "pw? a\n" (Labmaster Ultima) with the reading in watts, "+1.234E-03\r\n". The program opens
// the terminal's path as its serial port. Either a thread serves it (the programs), or the
// owner calls Service() by hand (tests, with their own clock).
class SimPowerMeter {
public:
    enum class Mode { Normal, Silent, Garbage };

    // watts gives the reading at the moment a query arrives; the reply carries it, however
    // late it is sent.
    explicit SimPowerMeter(std::function<double()> watts) : m_watts(std::move(watts)) {}
    ~SimPowerMeter();
    SimPowerMeter(const SimPowerMeter&) = delete;
    SimPowerMeter& operator=(const SimPowerMeter&) = delete;

    // Creates the pseudo-terminal; false when the system has none to give.
    bool Open();
    const std::string& DevicePath() const { return m_path; }

    void SetMode(Mode mode);
    Mode CurrentMode() const;
    // The meter goes away: its end of the terminal closes, so the program's side hangs up.
    void HangUp();
    void SetDelayMs(int64_t ms);
    int64_t DelayMs() const;
    int Queries() const;

    // Reads the queries that have arrived and sends the replies due at nowMs; returns the
    // number of replies sent.
    int Service(int64_t nowMs);
    // For owners serving by hand: waits up to timeoutMs for characters from the program.
    bool WaitForInput(int timeoutMs);
    // Serves the meter from its own thread on the system's steady clock.
    void StartThread();
    void StopThread();

private:
    // A reading measured when its query arrived, sent at dueMs.
    struct Reply {
        int64_t dueMs;
        double watts;
    };

    void ThreadLoop();
    int64_t NextDueMs() const;

    std::function<double()> m_watts;
    std::string m_path;
    int m_master = -1;
    int m_slave = -1;
    int m_wake[2] = {-1, -1};
    mutable std::mutex m_lock;
    Mode m_mode = Mode::Normal;
    int64_t m_delayMs = 0;
    std::string m_line;
    std::vector<Reply> m_due;
    int m_queries = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

}  // namespace lab
