/*
 * Drives the axes of the motor card by writing command bytes and 16-bit words to a pair of ports.
 * Public methods check the axis, convert units to counts and go through SendCommand, which waits
 * for the processor before each transfer. Most of them do nothing until Check has set m_ready.
 * Targets and stops are loaded and then started by LoadMovement, while a velocity is only loaded.
 */
#include "pattern/instruments/C832DX.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shared/core/Clock.h"
#include "shared/core/NoValue.h"

namespace goniax {

using namespace lab;

// The negated comparison also catches NaN, which gives INT32_MIN. Both limits are tested before
// the cast, because converting a float outside the int32 range is undefined.
int32_t TruncateCounts(float value) {
    if (!(value > -2147483648.0f)) return INT32_MIN;
    if (!(value < 2147483648.0f)) return INT32_MAX;
    return int32_t(value);
}

// Dividing by 3.6 is done as x 10 / 36: 3600 counts at 360 units per minute give 12960000 / 36 =
// 360000. NaN gives INT32_MIN, as in TruncateCounts.
int32_t VelocityCounts(int32_t countsPerUnit, double unitsPerMinute) {
    // For the counts per unit in use (up to 2^25) counts x speed x 10 is exact in double for
    // every float speed, and the one division rounds once: a velocity that is exactly whole
    // stays whole, and one just below a whole count is never rounded up to it.
    const double counts = double(countsPerUnit) * unitsPerMinute * 10.0 / 36.0;
    if (!(counts > -2147483648.0)) return INT32_MIN;
    if (!(counts < 2147483648.0)) return INT32_MAX;
    return int32_t(counts);
}

// At 3600 counts per unit the limit is about 596523 units. Zero counts give 0, which avoids the
// division and leaves only position 0 in range. The conversion to double comes before abs, so
// INT32_MIN has a magnitude too.
double PositionLimit(int32_t countsPerUnit) {
    if (countsPerUnit == 0) return 0.0;
    return double(std::numeric_limits<int32_t>::max()) / std::abs(double(countsPerUnit));
}

bool PositionInRange(double position, int32_t countsPerUnit) {
    return std::isfinite(position) && std::abs(position) <= PositionLimit(countsPerUnit);
}

// NaN is handled first because clamp would hand it back unchanged. Otherwise 5 becomes 10 and 500
// becomes 360.
float UsableAxisSpeed(float degreesPerMinute) {
    if (std::isnan(degreesPerMinute)) return MAX_AXIS_SPEED;
    return std::clamp(degreesPerMinute, MIN_AXIS_SPEED, MAX_AXIS_SPEED);
}

C832DX::C832DX(int32_t countsPerUnit, const CardTransport& transport) {
    m_ready = false;
    m_device =
        ConnectDevice("c832", PORT_BASE, DriverXConnectionMessage("c832", PORT_BASE, PORT_COUNT),
                      transport, this);
    m_connected = m_device.connected;
    // Axes 1 and 3 stand for the two port pairs, and the second is tried only if the first
    // answers. On another path m_ready stays false until a caller runs Check.
    if (m_connected && m_device.throughDriver) {
        m_ready = Check(1);
        if (m_ready) m_ready = Check(3);
    }
    // 360 units per minute and the factor 100 are the same speed, since 360 / 3.6 = 100; SetSpeed
    // keeps the two in step.
    for (int i = 0; i < 4; ++i) {
        m_counts[i] = countsPerUnit;
        m_speedFactor[i] = 100.0f;
        m_unitsPerMinute[i] = 360.0;
    }
}

uint8_t C832DX::InPort(uint16_t port) {
    return m_connected ? CardInPort(m_device, port) : 0;
}

void C832DX::OutPort(uint16_t port, uint8_t value) {
    if (m_connected) CardOutPort(m_device, port, value);
}

// Selects the status given by value, then polls the next port until the busy bit clears. The time
// is taken before each read, so the port is read at least once, and a last read begun after the
// limit counts as a timeout whatever it returned.
bool C832DX::WaitReady(uint16_t select, uint8_t value) {
    Clock& clock = Clock::Current();
    const int64_t t0 = clock.NowMs();
    OutPort(select, value | C832_SELECT);
    int64_t t;
    do {
        t = clock.NowMs();
    } while ((InPort(select + 1) & C832_BUSY) && t - t0 <= READY_WAIT_MS);
    return t - t0 <= READY_WAIT_MS;
}

// Sends the code, then the control word if the command's shape has one, then reads or writes its
// data words. Callers make sure that the axis is 1..4. A busy timeout does not stop the sequence.
uint32_t C832DX::SendCommand(int axis, uint8_t code, uint16_t control, uint32_t value) {
    const uint16_t p = C832SelectPort(axis);
    const uint8_t processor = C832Processor(axis);
    const uint8_t busy = C832BusySelect(processor);
    const uint8_t data = C832DataSelect(processor);
    WaitReady(p, busy);
    OutPort(p + 1, code);
    const C832CommandShape shape = C832ShapeOf(code);
    if (shape.words == 0) return 0;
    if (shape.control) {
        WaitReady(p, busy);
        // WaitReady leaves the busy status selected, so the data register must be selected again
        // before each word.
        OutPort(p, data);
        OutPort(p + 1, C832HighByte(control));
        OutPort(p + 1, C832LowByte(control));
    }
    if (shape.reads) {
        uint32_t result = 0;
        for (int i = 0; i < shape.words; ++i) {
            WaitReady(p, busy);
            OutPort(p, data);
            // Two reads of the same port return different bytes, high first, so they stay separate
            // statements in this order.
            const uint8_t high = InPort(p + 1);
            const uint8_t low = InPort(p + 1);
            // The first word read ends up on top: words 1 and 2 give 0x00010002, or 65538.
            result = (result << 16) | C832Word(high, low);
        }
        return result;
    }
    for (int i = 0; i < shape.words; ++i) {
        const uint16_t word = C832WordOf(value, shape.words, i);
        WaitReady(p, busy);
        OutPort(p, data);
        OutPort(p + 1, C832HighByte(word));
        OutPort(p + 1, C832LowByte(word));
    }
    return 0;
}

bool C832DX::Check(int axis) {
    if (!m_connected || !ValidAxis(axis)) {
        m_ready = false;
    } else {
        m_ready = WaitReady(C832SelectPort(axis), C832CheckSelect(C832Processor(axis)));
    }
    return m_ready;
}

void C832DX::Reset(int axis) {
    if (m_connected && ValidAxis(axis)) SendCommand(axis, C832_RESET);
}

void C832DX::ClearInterrupts(int axis) {
    if (!m_connected || !ValidAxis(axis)) return;
    SendCommand(axis, C832_RESET_INTERRUPTS, 0, 0);
    SendCommand(axis, C832_MASK_INTERRUPTS, 0, 0);
}

// Loads the velocity without sending C832_START.
void C832DX::LoadVelocity(int axis) {
    SendCommand(axis, C832_LOAD_TRAJECTORY, C832_VELOCITY,
                uint32_t(VelocityCounts(m_counts[axis - 1], m_unitsPerMinute[axis - 1])));
}

void C832DX::InitAxis(int axis) {
    if (!Usable(axis)) return;
    SendCommand(axis, C832_RESET);
    SendCommand(axis, C832_RESET_INTERRUPTS, 0, 0);
    SendCommand(axis, C832_MASK_INTERRUPTS, 0, 0);
    // The four filter terms are loaded one by one and then applied together by C832_APPLY_FILTER.
    SendCommand(axis, C832_LOAD_FILTER, C832_FILTER_KP, 1000);
    SendCommand(axis, C832_LOAD_FILTER, C832_FILTER_KI, 100);
    SendCommand(axis, C832_LOAD_FILTER, C832_FILTER_KD, 1000);
    SendCommand(axis, C832_LOAD_FILTER, C832_FILTER_IL, 1000);
    SendCommand(axis, C832_APPLY_FILTER);
    SendCommand(axis, C832_LOAD_TRAJECTORY, C832_ACCELERATION, 500);
    LoadVelocity(axis);
}

void C832DX::LoadMovement(int axis, uint16_t control, int32_t value) {
    SendCommand(axis, C832_LOAD_TRAJECTORY, control, uint32_t(value));
    SendCommand(axis, C832_START);
}

// Ends with a started relative move of 0 counts. The velocity is not sent again here; SetSpeed and
// InitAxis compute it from the new counts.
void C832DX::SetCountsPerUnit(int axis, int32_t counts) {
    if (!Usable(axis)) return;
    m_counts[axis - 1] = counts;
    LoadMovement(axis, C832_RELATIVE_TARGET, 0);
}

void C832DX::SetSpeed(int axis, float degreesPerMinute) {
    if (!Usable(axis)) return;
    m_unitsPerMinute[axis - 1] = degreesPerMinute;
    m_speedFactor[axis - 1] = float(double(degreesPerMinute) / MINUTES_PER_SPEED_FACTOR);
    LoadVelocity(axis);
}

// At 3600 counts per unit, position 1.5 becomes target 5400. Fractions of a count are cut toward
// zero, and a target beyond 32 bits stops at the limit.
void C832DX::MoveAbsolute(int axis, float position) {
    if (Usable(axis))
        LoadMovement(axis, C832_ABSOLUTE_TARGET,
                     TruncateCounts(position * float(m_counts[axis - 1])));
}

void C832DX::MoveRelative(int axis, float offset) {
    if (Usable(axis))
        LoadMovement(axis, C832_RELATIVE_TARGET,
                     TruncateCounts(offset * float(m_counts[axis - 1])));
}

void C832DX::StopSmooth(int axis) {
    if (Usable(axis)) LoadMovement(axis, C832_STOP_SMOOTH, 0);
}

void C832DX::StopAbrupt(int axis) {
    if (Usable(axis)) LoadMovement(axis, C832_STOP_ABRUPT, 0);
}

void C832DX::MotorOff(int axis) {
    if (Usable(axis)) LoadMovement(axis, C832_MOTOR_OFF, 0);
}

void C832DX::DefineOrigin(int axis) {
    if (Usable(axis)) SendCommand(axis, C832_DEFINE_ORIGIN);
}

// An unusable axis reports false, so a loop waiting for true needs an end of its own, as in
// WaitMotionEnd.
bool C832DX::IsMotionComplete(int axis) {
    return Usable(axis) && (SendCommand(axis, C832_READ_SIGNALS) & C832_MOTION_COMPLETE) != 0;
}

float C832DX::ReadPosition(int axis) {
    if (!Usable(axis) || m_counts[axis - 1] == 0) return NO_VALUE;
    // The cast restores the sign: 0xFFFFF1F0 is -3600 counts, or -1.0 at 3600 counts per unit.
    const int32_t counts = int32_t(SendCommand(axis, C832_READ_POSITION));
    return float(counts) / float(m_counts[axis - 1]);
}

// Returns the axis number rather than a flag, and 0 for none. It needs a valid axis but not
// m_ready.
int C832DX::Overtravel(int axis) {
    if (!ValidAxis(axis)) return 0;
    const uint16_t p = C832SelectPort(axis);
    OutPort(p, C832_SELECT_OVERTRAVEL);
    return C832Overtravel(InPort(p + 1), C832Processor(axis)) ? axis : 0;
}

int C832DX::CheckOvertravel(int axis) {
    if (!Usable(axis) || !Overtravel(axis)) return 0;
    StopAbrupt(axis);
    MotorOff(axis);
    return axis;
}

bool C832DX::WaitMotionEnd(int axis) {
    if (!Usable(axis)) return false;
    Clock& clock = Clock::Current();
    // The limit is counted from after this pause.
    clock.SleepMs(100);
    const int64_t start = clock.NowMs();
    // CheckOvertravel also acts: it stops the axis and switches its motor off. The result is then
    // true as well, so true does not prove that the target was reached.
    while (!IsMotionComplete(axis) && !CheckOvertravel(axis)) {
        if (clock.NowMs() - start >= MOTION_END_LIMIT_MS) return false;
        clock.SleepMs(MOTION_POLL_MS);
    }
    return true;
}

}  // namespace goniax
