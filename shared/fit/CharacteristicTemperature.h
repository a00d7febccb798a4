#pragma once

#include <span>

#include "shared/fit/Measure.h"

namespace lab {

// The threshold current of one series and the temperature it was measured at.
struct TemperatureThreshold {
    double celsius;
    double thresholdMa;
};

// T0 of Ith(T) = I0 exp(T / T0) (kelvins, a temperature difference), from the least-squares
// line of ln Ith against T. Pairs whose threshold is not a positive number are left out; the
// others need at least two distinct temperatures. With three pairs the error is T0's
// standard error, through two it is NO_VALUE.
Measure CharacteristicTemperature(std::span<const TemperatureThreshold> pairs);

}  // namespace lab
