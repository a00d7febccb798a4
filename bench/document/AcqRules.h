#pragma once

#include <functional>

#include "shared/instruments/MeterQueryCycle.h"

namespace vex {

// Conversions averaged per reading for an averaging choice 0..4 (8 to 128). A choice read from
// a file outside that range is brought back into it rather than shifting out of range.
int SamplesForAveraging(int averaging);

// The A/D channels of the two readings for a channel-order setting: order 0 reads Ilaser on
// channel 0 and Vlaser on channel 1, any other order the reverse.
int CurrentChannel(int channelOrder);
int VoltageChannel(int channelOrder);

// Converts the current-sense voltage to the drive current in mA.
float CurrentMaFromVolts(float volts);

// The bench acquisitions' rule for one look at the meter: the power in mW when a value v (W)
// was found and 0 <= v x 1000 <= 30, otherwise NO_VALUE.
float BenchPowerFromLook(float watts);

// The meter cycle's rules for the bench acquisitions: every look stores BenchPowerFromLook in
// power (which must outlive the cycle), and only a power within range is accepted, given in mW
// to onAccepted. Only characters received after the query count, and a query waits while the
// reply to one given up may still come, so a point waiting for its power never takes a reading
// older than itself; onMissing follows a query given up.
lab::MeterQueryCycle::Rules BenchPowerRules(float& power, std::function<void(float mw)> onAccepted,
                                            std::function<void()> onMissing);

// What a bench dialog shows once it has opened the Eurosmart card: the driver or card failure,
// otherwise its own welcome text.
const char* CardOpenStatus(bool connected, bool present, const char* welcome);

// Seconds between two timed readings, kept within 1..10.
int ClampInterval(int seconds);

}  // namespace vex
