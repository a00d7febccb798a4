#pragma once

#include <map>

namespace lab {

// Starting and stopping a window's timers by their logical identifiers; a dialog maps it onto
// its own timers and passes each tick back as OnTimer(id).
class TimerControl {
public:
    virtual ~TimerControl() = default;
    virtual void StartTimer(int id, int periodMs) = 0;
    virtual void StopTimer(int id) = 0;
};

// Timers that only record their state; whoever holds it delivers the ticks by hand.
class ManualTimerControl : public TimerControl {
public:
    void StartTimer(int id, int periodMs) override { m_active[id] = periodMs; }
    void StopTimer(int id) override { m_active.erase(id); }
    bool IsActive(int id) const { return m_active.count(id) != 0; }
    // The period of an active timer, 0 when it is not running.
    int Period(int id) const {
        const auto it = m_active.find(id);
        return it == m_active.end() ? 0 : it->second;
    }
    const std::map<int, int>& Active() const { return m_active; }

private:
    std::map<int, int> m_active;
};

}  // namespace lab
