#pragma once

#include <memory>
#include <mutex>

#include "shared/instruments/sim/SimC832Card.h"
#include "shared/instruments/sim/SimEnvironment.h"
#include "shared/instruments/sim/SimEurosmartCard.h"
#include "shared/instruments/sim/SimPortBus.h"
#include "shared/instruments/sim/SimPowerMeter.h"

namespace lab {

// The faults a real lab meets, which the simulated bench can be switched into so that what the
// programs do about them can be seen: the meter's cable unplugged (queries go unanswered), the
// meter answering late (LATE_METER_MS after each query), the A/D card no longer converting, the
// stage no longer reporting the end of a move.
enum class SimFault { MeterUnplugged, MeterLate, CardNotConverting, StageEndUnreported };

// The whole simulated bench: the environment, the two cards on their bus and the power meter,
// wired so that the A/D channels and the meter read the environment at the stage's angle.
class SimWorld {
public:
    explicit SimWorld(SimEnvironment::Bench bench);
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    SimEnvironment& Environment() { return m_environment; }
    SimEurosmartCard& Eurosmart() { return m_eurosmart; }
    SimC832Card& Stage() { return m_stage; }
    PortBus& Bus() { return m_bus; }
    SimPowerMeter& Meter() { return m_meter; }

    static constexpr int64_t LATE_METER_MS = 3000;

    // Opens the meter's pseudo-terminal (and serves it from a thread when threaded).
    bool StartMeter(bool threaded);

    void SetFault(SimFault fault, bool on);
    bool HasFault(SimFault fault);

private:
    std::mutex m_lock;
    SimEnvironment m_environment;
    SimEurosmartCard m_eurosmart;
    SimC832Card m_stage;
    SimPortBus m_bus;
    SimPowerMeter m_meter;
};

}  // namespace lab
