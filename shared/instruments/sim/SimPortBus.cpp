/*
 * Routes each access to the card whose port range contains it, under a mutex the caller owns and
 * must keep alive; writes outside both ranges are dropped.
 */
#include "shared/instruments/sim/SimPortBus.h"

namespace lab {

uint8_t SimPortBus::In(uint16_t port) {
    std::lock_guard lock(m_lock);
    if (SimEurosmartCard::Handles(port)) return m_eurosmart.In(port);
    if (SimC832Card::Handles(port)) return m_stage.In(port);
    return 0xFF;
}

void SimPortBus::Out(uint16_t port, uint8_t value) {
    std::lock_guard lock(m_lock);
    if (SimEurosmartCard::Handles(port))
        m_eurosmart.Out(port, value);
    else if (SimC832Card::Handles(port))
        m_stage.Out(port, value);
}

}  // namespace lab
