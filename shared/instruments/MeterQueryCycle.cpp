/*
 * Runs the query cycle on two timers: the query timer leads to QueryNow, which sends and starts
 * the look timer, whose ticks parse until a reading is accepted or the looks run out. Finish
 * closes both outcomes and may start the next round.
 */
#include "shared/instruments/MeterQueryCycle.h"

#include "shared/core/NoValue.h"
#include "shared/instruments/CLabmasterLink.h"

namespace lab {

void MeterQueryCycle::Start() {
    m_timers.StartTimer(QUERY_TIMER, QUERY_DELAY_MS);
}

void MeterQueryCycle::Stop() {
    m_timers.StopTimer(QUERY_TIMER);
    m_timers.StopTimer(LOOK_TIMER);
}

void MeterQueryCycle::Finish(const std::function<void()>& action) {
    m_timers.StopTimer(LOOK_TIMER);
    if (action) action();
    // Started after the action, so the delay to the next query does not run while the action does.
    if (m_rules.restartQuery) m_timers.StartTimer(QUERY_TIMER, QUERY_DELAY_MS);
}

void MeterQueryCycle::QueryNow() {
    Stop();
    if (!m_link) return;
    // Tested before sending: the query timer is started again and this check repeats every 100 ms.
    if (m_rules.awaitLateReply && m_link->ReplyMayStillCome()) {
        m_timers.StartTimer(QUERY_TIMER, QUERY_DELAY_MS);
        if (m_rules.onLateReply) m_rules.onLateReply();
        return;
    }
    if (m_rules.beforeQuery) m_rules.beforeQuery();
    m_link->Query();
    m_attempts = 0;
    m_timers.StartTimer(LOOK_TIMER, LOOK_PERIOD_MS);
}

bool MeterQueryCycle::OnTimer(int id) {
    if (id == QUERY_TIMER) {
        QueryNow();
        return true;
    }
    if (id != LOOK_TIMER) return false;
    // Ticks 1 to 10 look for a reading; the eleventh, about 2.2 s after the query, gives up
    // without parsing.
    if (++m_attempts > MAX_LOOKS) {
        Finish(m_rules.onMissing);
        return true;
    }
    float v = NO_VALUE;
    if (m_link) v = m_rules.freshReadingsOnly ? m_link->ParseSinceQuery() : m_link->Parse();
    if (m_rules.onLook) m_rules.onLook(v);
    if (v != NO_VALUE && m_rules.accept && m_rules.accept(v)) {
        Finish([&] {
            if (m_rules.onAccepted) m_rules.onAccepted(v);
        });
    }
    return true;
}

}  // namespace lab
