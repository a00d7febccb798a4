/*
 * Maps timer numbers to QTimers, each created on the first start of its number and kept for reuse
 * after a stop. Ticks reach the single callback with their number. The owner, as Qt parent, may
 * delete the timers first, so the map holds QPointers and lookups test them for null.
 */
#include "shared/ui/framework/DialogTimers.h"

#include <QTimer>

namespace lab {

DialogTimers::DialogTimers(QObject* owner, std::function<void(int)> onTimer)
    : m_owner(owner), m_onTimer(std::move(onTimer)) {}

DialogTimers::~DialogTimers() {
    // The tick handlers capture this, so the timers must not outlive it even when the owner does.
    // One the owner already deleted reads as null, and deleting null does nothing.
    for (auto& [id, timer] : m_timers) delete timer.data();
}

void DialogTimers::SetTimer(int id, int periodMs) {
    QPointer<QTimer>& timer = m_timers[id];
    if (!timer) {
        // Parented to the owner so that it dies with it; named so that tests find it.
        timer = new QTimer(m_owner);
        timer->setObjectName(QStringLiteral("timer%1").arg(id));
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [this, id] {
            if (m_onTimer) m_onTimer(id);
        });
    }
    timer->start(periodMs < 1 ? 1 : periodMs);
}

bool DialogTimers::KillTimer(int id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end() || !it->second || !it->second->isActive()) return false;
    it->second->stop();
    return true;
}

void DialogTimers::KillAll() {
    for (auto& [id, timer] : m_timers)
        if (timer) timer->stop();
}

bool DialogTimers::IsActive(int id) const {
    auto it = m_timers.find(id);
    return it != m_timers.end() && it->second && it->second->isActive();
}

int DialogTimers::Interval(int id) const {
    return IsActive(id) ? m_timers.at(id)->interval() : 0;
}

}  // namespace lab
