#include "shared/instruments/sim/SimWorld.h"

#include "shared/core/Clock.h"

namespace lab {

SimWorld::SimWorld(SimEnvironment::Bench bench)
    : m_environment(bench), m_bus(m_eurosmart, m_stage, m_lock), m_meter([this] {
          std::lock_guard lock(m_lock);
          const int64_t now = Clock::Current().NowMs();
          return m_environment.MeterWatts(m_stage.StageAngle(1), now);
      }) {
    // Called with the bus lock held.
    m_eurosmart.source = [this](int channel) {
        const int64_t now = Clock::Current().NowMs();
        return m_environment.ChannelVolts(channel, m_stage.StageAngle(1), now);
    };
}

bool SimWorld::StartMeter(bool threaded) {
    if (!m_meter.Open()) return false;
    if (threaded) m_meter.StartThread();
    return true;
}

}  // namespace lab
