#pragma once

namespace lab {

// A fibre-pigtailed laser diode: the threshold current rises and the slope efficiency falls
// with temperature; below threshold only a little spontaneous light is coupled, and above it
// the junction voltage stays at its threshold value.
struct LaserDiodeModel {
    double thresholdMaAt25 = 18.0;
    double thresholdT0K = 55.0;  // characteristic temperature of the threshold
    double slopeMwPerMaAt25 = 0.12;
    double slopeT1K = 120.0;      // characteristic temperature of the slope efficiency
    double idealityVolts = 0.05;  // n x kT/q of the junction
    double saturationAmps = 1e-12;
    double seriesOhms = 3.0;
    double voltsPerKelvin = -0.002;  // forward-voltage drift

    double ThresholdMa(double temperatureC) const;
    double SlopeMwPerMa(double temperatureC) const;
    double PowerMw(double currentMa, double temperatureC) const;
    double ForwardVolts(double currentMa, double temperatureC) const;
    // The supply's current-sense output: 1 V per 100 mA.
    static double SenseVolts(double currentMa) { return currentMa / 100.0; }
};

// The light source of the pattern bench seen by a detector at an angle: I0 cos^m(angle),
// nothing beyond +-90 degrees.
struct EmissionSource {
    double peakVolts = 5.0;   // photodiode amplifier output on the axis
    double peakWatts = 0.02;  // power on the LM2 head on the axis
    double exponent = 20.0;   // m
    double noiseFraction = 0.005;

    // The fraction of the peak received at an angle in degrees.
    double Relative(double angleDeg) const;
};

}  // namespace lab
