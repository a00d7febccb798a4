#pragma once

#include <functional>

#include "shared/instruments/TimerControl.h"

namespace lab {

class CLabmasterLink;

// The power-meter query cycle of the measuring dialogs: timer 1 sends the query, timer 2 then
// looks for a reading up to ten times, 200 ms apart. The caller gives its acceptance rule and
// its actions, maps the two timers onto its own and passes their ticks to OnTimer.
class MeterQueryCycle {
public:
    static constexpr int QUERY_TIMER = 1;
    static constexpr int LOOK_TIMER = 2;
    static constexpr int QUERY_DELAY_MS = 100;
    static constexpr int LOOK_PERIOD_MS = 200;
    static constexpr int MAX_LOOKS = 10;

    struct Rules {
        // Whether a reading v (watts, never NO_VALUE) is taken.
        std::function<bool(float v)> accept = {};
        std::function<void(float v)> onAccepted = {};
        // More than ten looks without an accepted reading.
        std::function<void()> onMissing = {};
        // Optional: every look's result, NO_VALUE included, before the acceptance test.
        std::function<void(float v)> onLook = {};
        // Optional: just before each query is sent.
        std::function<void()> beforeQuery = {};
        // Whether timer 1 starts again after a reading was accepted or given up.
        bool restartQuery = true;
        // Whether only characters received after the query count (a reading left from the
        // previous query is then never taken for this one).
        bool freshReadingsOnly = false;
        // Whether a query waits, timer 1 running on, while the reply to the one before may still
        // come (it would be taken for this one's); onLateReply, optional, is told each time.
        bool awaitLateReply = false;
        std::function<void()> onLateReply = {};
    };

    MeterQueryCycle(TimerControl& timers, Rules rules)
        : m_timers(timers), m_rules(std::move(rules)) {}

    // The link to query; without one the cycle stops at timer 1.
    void SetLink(CLabmasterLink* link) { m_link = link; }
    // Starts timer 1.
    void Start();
    // Stops both timers.
    void Stop();
    // Sends a query at once and starts looking for its reply, whatever the cycle was doing
    // (when late replies are awaited, once none can come any more).
    void QueryNow();
    // Handles ticks of timers 1 and 2; false for any other timer.
    bool OnTimer(int id);
    // Looks made since the last query.
    int Attempts() const { return m_attempts; }

private:
    void Finish(const std::function<void()>& action);

    TimerControl& m_timers;
    Rules m_rules;
    CLabmasterLink* m_link = nullptr;
    int m_attempts = 0;
};

}  // namespace lab
