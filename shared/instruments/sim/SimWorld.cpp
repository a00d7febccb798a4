/*
 * Connects one environment to the A/D card and the power meter, both reading it at the angle of
 * axis 1 and the current clock time. Bus accesses and the meter's readings share m_lock, which
 * guards the cards' state. Faults are switched on the device concerned, which also holds their
 * state.
 */
#include "shared/instruments/sim/SimWorld.h"

#include "shared/core/Clock.h"

namespace lab {

// The meter is the last member and so is destroyed first: its thread ends while the lock, stage
// and environment its callback uses still exist.
SimWorld::SimWorld(SimEnvironment::Bench bench)
    : m_environment(bench), m_bus(m_eurosmart, m_stage, m_lock), m_meter([this] {
          std::lock_guard lock(m_lock);
          const int64_t now = Clock::Current().NowMs();
          return m_environment.MeterWatts(m_stage.StageAngle(1), now);
      }) {
    // Called with the bus lock held.
    m_eurosmart.source = [this](int channel) {
        // Locking m_lock here would deadlock, since SimPortBus::In already holds it.
        const int64_t now = Clock::Current().NowMs();
        return m_environment.ChannelVolts(channel, m_stage.StageAngle(1), now);
    };
}

bool SimWorld::StartMeter(bool threaded) {
    if (!m_meter.Open()) return false;
    if (threaded) m_meter.StartThread();
    return true;
}

void SimWorld::SetFault(SimFault fault, bool on) {
    switch (fault) {
        case SimFault::MeterUnplugged:
            // Clearing this fault selects Normal, whatever mode was set before.
            m_meter.SetMode(on ? SimPowerMeter::Mode::Silent : SimPowerMeter::Mode::Normal);
            return;
        case SimFault::MeterLate:
            m_meter.SetDelayMs(on ? LATE_METER_MS : 0);
            return;
        case SimFault::CardNotConverting: {
            std::lock_guard lock(m_lock);
            m_eurosmart.stuckBusy = on;
            return;
        }
        case SimFault::StageEndUnreported: {
            std::lock_guard lock(m_lock);
            m_stage.endUnreported = on;
            return;
        }
    }
}

bool SimWorld::HasFault(SimFault fault) {
    switch (fault) {
        case SimFault::MeterUnplugged:
            return m_meter.CurrentMode() == SimPowerMeter::Mode::Silent;
        case SimFault::MeterLate:
            // Any positive delay counts as late, including one set directly on the meter.
            return m_meter.DelayMs() > 0;
        case SimFault::CardNotConverting: {
            std::lock_guard lock(m_lock);
            return m_eurosmart.stuckBusy;
        }
        case SimFault::StageEndUnreported: {
            std::lock_guard lock(m_lock);
            return m_stage.endUnreported;
        }
    }
    return false;
}

}  // namespace lab
