/*
 * Keeps the drive current, cooler state and light source behind one mutex and computes from them
 * the voltage or power an instrument reads at a given moment. A reading first derives the diode's
 * temperature from the caller's time, then follows the bench chosen at construction. No clock is
 * read here, so times passed in must share one time base.
 */
#include "shared/instruments/sim/SimEnvironment.h"

#include <algorithm>
#include <cmath>

namespace lab {

void SimEnvironment::SetLaserCurrentMa(double ma) {
    std::lock_guard lock(m_lock);
    m_currentMa = std::clamp(ma, 0.0, MAX_CURRENT_MA);
}

double SimEnvironment::LaserCurrentMa() const {
    std::lock_guard lock(m_lock);
    return m_currentMa;
}

void SimEnvironment::SetDiodeTemperatureC(double c) {
    std::lock_guard lock(m_lock);
    m_temperatureC = c;
}

double SimEnvironment::DiodeTemperatureC() const {
    std::lock_guard lock(m_lock);
    return m_temperatureC;
}

void SimEnvironment::SetCoolerOn(bool on, int64_t nowMs) {
    std::lock_guard lock(m_lock);
    // Only the change from on to off records the time, so a repeated off does not restart the
    // drift.
    if (m_coolerOn && !on) m_coolerOffMs = nowMs;
    m_coolerOn = on;
}

bool SimEnvironment::CoolerOn() const {
    std::lock_guard lock(m_lock);
    return m_coolerOn;
}

double SimEnvironment::ActualTemperatureC(int64_t nowMs) const {
    std::lock_guard lock(m_lock);
    if (m_coolerOn) return m_temperatureC;
    // A time before the switch-off counts as zero elapsed, so the result never drops below the
    // held temperature.
    const double elapsed = double(std::max<int64_t>(0, nowMs - m_coolerOffMs));
    // The final rise is proportional to the current. At 150 mA it is 20 K, and after 120000 ms the
    // drift has covered 1 - exp(-1) of it, about 12.6 K.
    const double rise = WARMING_KELVIN_AT_MAX * m_currentMa / MAX_CURRENT_MA;
    return m_temperatureC + rise * (1.0 - std::exp(-elapsed / WARMING_TIME_MS));
}

void SimEnvironment::SetSource(const EmissionSource& source) {
    std::lock_guard lock(m_lock);
    m_source = source;
}

LaserDiodeModel SimEnvironment::Diode() const {
    std::lock_guard lock(m_lock);
    return m_diode;
}

// The caller must hold m_lock, since each draw advances m_random.
double SimEnvironment::Noise(double scale) {
    std::normal_distribution<double> gauss(0.0, 1.0);
    return scale * gauss(m_random);
}

double SimEnvironment::ChannelVolts(int channel, double stageAngleDeg, int64_t nowMs) {
    // Computed before locking: ActualTemperatureC takes the same non-recursive mutex.
    const double t = ActualTemperatureC(nowMs);
    std::lock_guard lock(m_lock);
    if (m_bench == Bench::Pattern) {
        if (channel != 0) return 0.0;
        const double noise = Noise(m_source.noiseFraction * m_source.peakVolts);
        return m_source.peakVolts * m_source.Relative(stageAngleDeg) + noise;
    }
    if (channel == 1) return LaserDiodeModel::SenseVolts(m_currentMa);
    if (channel == 0) return m_diode.ForwardVolts(m_currentMa, t);
    return 0.0;
}

double SimEnvironment::MeterWatts(double stageAngleDeg, int64_t nowMs) {
    const double t = ActualTemperatureC(nowMs);
    std::lock_guard lock(m_lock);
    if (m_bench == Bench::Pattern) {
        const double noise = Noise(m_source.noiseFraction * m_source.peakWatts);
        // Noise around a weak signal can go negative, and a power cannot.
        return std::max(0.0, m_source.peakWatts * m_source.Relative(stageAngleDeg) + noise);
    }
    return m_diode.PowerMw(m_currentMa, t) / 1000.0;
}

}  // namespace lab
