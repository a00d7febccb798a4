#pragma once

#include <string>

namespace lab {

// Why a characteristic could not be computed from a measurement, or Computed when it was.
// A refused characteristic shows its French reason in place of a number.
enum class Outcome {
    Computed,
    TooFewPoints,         // fewer points than the method needs
    NoLasingPart,         // no steeper line above a break: the diode never lases in the series
    NoThreshold,          // the threshold found lies outside the measured currents
    NoVoltage,            // the lasing part holds too few Vlaser values
    TooFewTemperatures,   // fewer than two series with distinct temperatures and a threshold
    ThresholdNotRising,   // the threshold does not grow with temperature
    NoPositivePeak,       // the curve has no positive maximum
    NoHalfLevel,          // the curve never falls to half its peak on one side
    NoE2Level,            // the curve never falls to 1/e^2 of its peak on one side
    NoHalfPowerExponent,  // the half-power angle gives no finite, positive exponent
    NoConvergence,        // the least-squares search found no exponent
};

// The French sentence shown in place of the value; empty for Computed.
std::string OutcomeText(Outcome outcome);

}  // namespace lab
