#pragma once

#include <mutex>

#include "shared/instruments/PortBus.h"
#include "shared/instruments/sim/SimC832Card.h"
#include "shared/instruments/sim/SimEurosmartCard.h"

namespace lab {

// The simulated ISA bus: the Eurosmart card at 0x330..0x341, the C-832 at 0x210..0x213, and
// nothing elsewhere (reads 0xFF). Each access holds the lock shared with the meter's thread.
class SimPortBus : public PortBus {
public:
    SimPortBus(SimEurosmartCard& eurosmart, SimC832Card& stage, std::mutex& lock)
        : m_eurosmart(eurosmart), m_stage(stage), m_lock(lock) {}

    uint8_t In(uint16_t port) override;
    void Out(uint16_t port, uint8_t value) override;

private:
    SimEurosmartCard& m_eurosmart;
    SimC832Card& m_stage;
    std::mutex& m_lock;
};

}  // namespace lab
