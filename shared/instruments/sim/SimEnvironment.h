#pragma once

#include <cstdint>
#include <mutex>
#include <random>

#include "shared/instruments/sim/LaserDiodeModel.h"

namespace lab {

// What the simulated instruments measure: the laser diode on its supply and cooler (the
// bench), or the light source seen from the rotation stage (the pattern program). A "Banc
// simulé" panel sets it; every member may be used from any thread.
class SimEnvironment {
public:
    enum class Bench { Laser, Pattern };

    static constexpr double MAX_CURRENT_MA = 150.0;
    static constexpr double WARMING_KELVIN_AT_MAX = 20.0;  // cooler off, at full current
    static constexpr double WARMING_TIME_MS = 120000.0;

    explicit SimEnvironment(Bench bench = Bench::Laser) : m_bench(bench) {}

    // Drive current, kept within 0..150 mA.
    void SetLaserCurrentMa(double ma);
    double LaserCurrentMa() const;
    // Temperature the cooler holds the diode at.
    void SetDiodeTemperatureC(double c);
    double DiodeTemperatureC() const;
    // Switching the cooler off starts the warming drift at nowMs.
    void SetCoolerOn(bool on, int64_t nowMs);
    bool CoolerOn() const;
    // The diode's temperature now, including the drift.
    double ActualTemperatureC(int64_t nowMs) const;

    void SetSource(const EmissionSource& source);
    LaserDiodeModel Diode() const;

    // Bench, wired as the default channel order: channel 1 = current sense (I/100), channel 0 =
    // forward voltage.
    // Pattern: channel 0 = photodiode amplifier. Other channels read 0 V.
    double ChannelVolts(int channel, double stageAngleDeg, int64_t nowMs);
    // What the power meter's head receives, in watts.
    double MeterWatts(double stageAngleDeg, int64_t nowMs);

private:
    double Noise(double scale);

    mutable std::mutex m_lock;
    Bench m_bench;
    double m_currentMa = 0.0;
    double m_temperatureC = 25.0;
    bool m_coolerOn = true;
    int64_t m_coolerOffMs = 0;
    LaserDiodeModel m_diode;
    EmissionSource m_source;
    std::mt19937 m_random{12345};
};

}  // namespace lab
