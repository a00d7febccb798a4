/*
 * Turns the choices and readings of a bench acquisition into the values it works with: channels,
 * conversion counts, currents, and powers with their limits. The power test exists once, in
 * BenchPowerFromLook, and the three callbacks of BenchPowerRules all call it, so the stored,
 * accepted and reported powers cannot disagree.
 */
#include "bench/document/AcqRules.h"

#include <algorithm>

#include "bench/dialogs/AcqTexts.h"
#include "shared/core/NoValue.h"

namespace vex {

int SamplesForAveraging(int averaging) {
    return 1 << (std::clamp(averaging, 0, 4) + 3);
}

int CurrentChannel(int channelOrder) {
    return channelOrder == 0 ? 0 : 1;
}

int VoltageChannel(int channelOrder) {
    return channelOrder == 0 ? 1 : 0;
}

// A reading of 0.25 V gives 25 mA.
float CurrentMaFromVolts(float volts) {
    return volts * 100.0f;
}

float BenchPowerFromLook(float watts) {
    if (watts == lab::NO_VALUE) return lab::NO_VALUE;
    const float milliwatts = watts * 1000.0f;
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // 0.012 W gives 12 mW and passes; 0.05 W gives 50 mW and becomes NO_VALUE.
    if (!(milliwatts >= 0.0f && milliwatts <= 30.0f)) return lab::NO_VALUE;
    return milliwatts;
}

lab::MeterQueryCycle::Rules BenchPowerRules(float& power, std::function<void(float mw)> onAccepted,
                                            std::function<void()> onMissing) {
    lab::MeterQueryCycle::Rules rules;
    // A refused look also overwrites power, with NO_VALUE, so an earlier good value does not
    // linger.
    rules.onLook = [&power](float watts) { power = BenchPowerFromLook(watts); };
    rules.accept = [](float watts) { return BenchPowerFromLook(watts) != lab::NO_VALUE; };
    rules.onAccepted = [onAccepted = std::move(onAccepted)](float watts) {
        if (onAccepted) onAccepted(BenchPowerFromLook(watts));
    };
    rules.onMissing = std::move(onMissing);
    rules.freshReadingsOnly = true;
    // After a query given up, its reply may still come: the next one waits for it, so that a
    // point is never given the reading of the one before.
    rules.awaitLateReply = true;
    return rules;
}

const char* CardOpenStatus(bool connected, bool present, const char* welcome) {
    if (!connected) return texts::DRIVER_X_ERROR;
    return present ? welcome : texts::CARD_NOT_FOUND;
}

int ClampInterval(int seconds) {
    return std::clamp(seconds, 1, 10);
}

}  // namespace vex
