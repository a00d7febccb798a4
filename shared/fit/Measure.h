#pragma once

#include "shared/core/NoValue.h"
#include "shared/fit/Outcome.h"

namespace lab {

// One computed characteristic: its value and, where the method gives one, its standard error;
// both NO_VALUE unless outcome is Computed.
struct Measure {
    Outcome outcome = Outcome::TooFewPoints;
    double value = NO_VALUE;
    double error = NO_VALUE;

    bool Ok() const { return outcome == Outcome::Computed; }

    static Measure Of(double value, double error = NO_VALUE) {
        return {Outcome::Computed, value, error};
    }
    static Measure Refused(Outcome why) { return {why, NO_VALUE, NO_VALUE}; }
};

}  // namespace lab
