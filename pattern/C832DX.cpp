/*
 * Drives a four-axis motion card through byte-wide ports. The public methods check the axis, scale
 * positions and speeds to counts, and pass the result to SendCommand, which does the handshake and
 * splits values into bytes. Axes are numbered from 1 and arrays from 0, hence the axis - 1
 * indexes. Two axes share a pair of ports, so the select port must be written again before each
 * exchange. Moves and stops go through LoadMovement, and WaitMotionEnd then polls for the end
 * while watching for overtravel.
 */
#include "pattern/C832DX.h"

#include <cmath>

#include "shared/core/Clock.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/PortBus.h"

namespace goniax {
namespace {

struct CommandShape {
    int words;  // data words after the command (a 32-bit value is two)
    bool reads;
    bool control;  // a control word comes first
};

// SendCommand relies on this table to know what follows a code. A code without a case is sent
// alone and gives 0 as its result.
CommandShape ShapeOf(uint8_t code) {
    switch (code) {
        case 0x0A:
        case 0x0C:
            return {2, true, false};
        case 0x1C:
        case 0x1D:
            return {1, false, false};
        case 0x1E:
            return {1, false, true};
        case 0x1F:
            return {2, false, true};
        default:
            return {0, false, false};
    }
}

// Axes 1 and 2 use ports 0x210 and 0x211, axes 3 and 4 use 0x212 and 0x213. Processor then tells
// the two axes of a pair apart: 0 for axes 1 and 3, 1 for axes 2 and 4.
uint16_t SelectPort(int axis) {
    return axis <= 2 ? 0x210 : 0x212;
}
uint8_t Processor(int axis) {
    return uint8_t((axis - 1) % 2);
}

}  // namespace

// Converting an out-of-range float to an integer is undefined, so both ends are clamped first. The
// negated comparisons also catch NaN, which gives INT32_MIN. Values in range lose their fraction
// towards zero: -12.7 gives -12.
int32_t TruncateCounts(float value) {
    if (!(value > -2147483648.0f)) return INT32_MIN;
    if (!(value < 2147483648.0f)) return INT32_MAX;
    return int32_t(value);
}

C832DX::C832DX(int32_t countsPerUnit) {
    m_ready = false;
    m_device = lab::ConnectDevice(
        "c832", lab::DriverXConnectionMessage("c832", PORT_BASE, PORT_COUNT), this);
    m_connected = m_device.connected;
    // Axes 1 and 3 stand for the two port pairs, and m_ready ends true only when both answer. With
    // cardBus set neither is tested here and m_ready stays false.
    if (m_connected && !lab::CurrentPortAccess().cardBus) {
        m_ready = Check(1);
        if (m_ready) m_ready = Check(3);
    }
    for (int i = 0; i < 4; ++i) {
        m_counts[i] = countsPerUnit;
        m_speedFactor[i] = 100.0f;
    }
}

// Without a connection the port reads as 0, which WaitReady takes as ready, so it does not wait
// for a card that is absent.
uint8_t C832DX::InPort(uint16_t port) {
    return m_connected ? lab::CardInPort(m_device, PORT_BASE, port) : 0;
}

void C832DX::OutPort(uint16_t port, uint8_t value) {
    if (m_connected) lab::CardOutPort(m_device, PORT_BASE, port, value);
}

// Selects a register, then polls bit 0 of the next port until it clears. The time is taken before
// each port read, so a last poll past READY_WAIT_MS counts as a timeout even if the bit has
// cleared.
bool C832DX::WaitReady(uint16_t select, uint8_t value) {
    lab::Clock& clock = lab::Clock::Current();
    const int64_t t0 = clock.NowMs();
    OutPort(select, value | 0x80);
    int64_t t;
    do {
        t = clock.NowMs();
    } while ((InPort(select + 1) & 0x01) && t - t0 <= READY_WAIT_MS);
    return t - t0 <= READY_WAIT_MS;
}

uint32_t C832DX::SendCommand(int axis, uint8_t code, uint16_t control, uint32_t value) {
    const uint16_t p = SelectPort(axis);
    const uint8_t busy = uint8_t(2 * Processor(axis));
    // For axis 1 the two selections are 0 and 0x81, for axis 2 they are 2 and 0x83. WaitReady
    // leaves the select port on the first, where the command code goes, so data must be selected
    // again after every wait.
    const uint8_t data = uint8_t((busy + 1) | 0x80);
    WaitReady(p, busy);
    OutPort(p + 1, code);
    const CommandShape shape = ShapeOf(code);
    if (shape.words == 0) return 0;
    if (shape.control) {
        WaitReady(p, busy);
        OutPort(p, data);
        OutPort(p + 1, uint8_t(control >> 8));
        OutPort(p + 1, uint8_t(control & 0xFF));
    }
    // Words and their bytes arrive high part first: 00 01 86 A0 builds 0x000186A0, which is
    // 100000.
    if (shape.reads) {
        uint32_t result = 0;
        for (int i = 0; i < shape.words; ++i) {
            WaitReady(p, busy);
            OutPort(p, data);
            const uint32_t high = InPort(p + 1);
            const uint32_t low = InPort(p + 1);
            result = (result << 16) | (high << 8) | low;
        }
        return result;
    }
    // Counts down so that the high word goes first: 1000 leaves as 00 00 03 E8 in two words, or as
    // 03 E8 in one.
    for (int i = shape.words - 1; i >= 0; --i) {
        const uint16_t word = uint16_t(value >> (16 * i));
        WaitReady(p, busy);
        OutPort(p, data);
        OutPort(p + 1, uint8_t(word >> 8));
        OutPort(p + 1, uint8_t(word & 0xFF));
    }
    return 0;
}

// m_ready is shared by the whole card, so the last axis checked decides it, and an invalid axis
// clears it.
bool C832DX::Check(int axis) {
    if (!m_connected || !ValidAxis(axis)) {
        m_ready = false;
    } else {
        m_ready = WaitReady(SelectPort(axis), Processor(axis) == 0 ? 1 : 2);
    }
    return m_ready;
}

void C832DX::Reset(int axis) {
    if (m_connected && ValidAxis(axis)) SendCommand(axis, 0x00);
}

void C832DX::ClearInterrupts(int axis) {
    if (!m_connected || !ValidAxis(axis)) return;
    SendCommand(axis, 0x1D, 0, 0);
    SendCommand(axis, 0x1C, 0, 0);
}

// The last command sends counts times speed factor: 1000 counts per unit and the initial factor of
// 100 give 100000. It is loaded without the 0x01 that LoadMovement sends after its own load.
void C832DX::InitAxis(int axis) {
    if (!Usable(axis)) return;
    SendCommand(axis, 0x00);
    SendCommand(axis, 0x1D, 0, 0);
    SendCommand(axis, 0x1C, 0, 0);
    SendCommand(axis, 0x1E, 8, 1000);
    SendCommand(axis, 0x1E, 4, 100);
    SendCommand(axis, 0x1E, 2, 1000);
    SendCommand(axis, 0x1E, 1, 1000);
    SendCommand(axis, 0x04);
    SendCommand(axis, 0x1F, 0x20, 500);
    SendCommand(axis, 0x1F, 0x08,
                uint32_t(TruncateCounts(float(m_counts[axis - 1]) * m_speedFactor[axis - 1])));
}

void C832DX::LoadMovement(int axis, uint16_t control, int32_t value) {
    SendCommand(axis, 0x1F, control, uint32_t(value));
    SendCommand(axis, 0x01);
}

// The speed value already sent was computed with the old scale. It follows the new one at the next
// SetSpeed or InitAxis.
void C832DX::SetCountsPerUnit(int axis, int32_t counts) {
    if (!Usable(axis)) return;
    m_counts[axis - 1] = counts;
    LoadMovement(axis, 0x03, 0);
}

// The factor is kept apart from the counts so that InitAxis can send the same speed again.
void C832DX::SetSpeed(int axis, float degreesPerMinute) {
    if (!Usable(axis)) return;
    m_speedFactor[axis - 1] = degreesPerMinute * SPEED_PER_DEGREE_PER_MINUTE;
    SendCommand(axis, 0x1F, 0x08,
                uint32_t(TruncateCounts(float(m_counts[axis - 1]) * m_speedFactor[axis - 1])));
}

void C832DX::MoveAbsolute(int axis, float position) {
    if (Usable(axis))
        LoadMovement(axis, 0x02, TruncateCounts(position * float(m_counts[axis - 1])));
}

void C832DX::MoveRelative(int axis, float offset) {
    if (Usable(axis)) LoadMovement(axis, 0x03, TruncateCounts(offset * float(m_counts[axis - 1])));
}

void C832DX::StopSmooth(int axis) {
    if (Usable(axis)) LoadMovement(axis, 0x400, 0);
}

void C832DX::StopAbrupt(int axis) {
    if (Usable(axis)) LoadMovement(axis, 0x200, 0);
}

void C832DX::MotorOff(int axis) {
    if (Usable(axis)) LoadMovement(axis, 0x100, 0);
}

void C832DX::DefineOrigin(int axis) {
    if (Usable(axis)) SendCommand(axis, 0x02);
}

bool C832DX::IsMotionComplete(int axis) {
    return Usable(axis) && (SendCommand(axis, 0x0C) & 0x400) != 0;
}

// A zero scale gives NO_VALUE instead of a division by zero. The cast restores the sign of the raw
// reply: 0xFFFFFC18 is -1000 counts, or -1 unit at 1000 counts per unit.
float C832DX::ReadPosition(int axis) {
    if (!Usable(axis) || m_counts[axis - 1] == 0) return lab::NO_VALUE;
    const int32_t counts = int32_t(SendCommand(axis, 0x0A));
    return float(counts) / float(m_counts[axis - 1]);
}

int C832DX::Overtravel(int axis) {
    if (!ValidAxis(axis)) return 0;
    const uint16_t p = SelectPort(axis);
    OutPort(p, 0x87);
    const uint8_t status = InPort(p + 1);
    // The two axes of a pair have opposite senses: bit 0 set means over for the first, bit 1 clear
    // for the second. Status 0x02 reports neither, 0x01 reports both.
    const bool over = Processor(axis) == 0 ? (status & 0x01) != 0 : (status & 0x02) == 0;
    return over ? axis : 0;
}

int C832DX::CheckOvertravel(int axis) {
    if (!Usable(axis) || !Overtravel(axis)) return 0;
    StopAbrupt(axis);
    MotorOff(axis);
    return axis;
}

// True means that the axis reported completion or that overtravel made CheckOvertravel stop it, so
// the result alone does not tell them apart. False means an unusable axis or the time limit, which
// starts after the first 100 ms.
bool C832DX::WaitMotionEnd(int axis) {
    if (!Usable(axis)) return false;
    lab::Clock& clock = lab::Clock::Current();
    clock.SleepMs(100);
    const int64_t start = clock.NowMs();
    while (!IsMotionComplete(axis) && !CheckOvertravel(axis)) {
        if (clock.NowMs() - start >= MOTION_END_LIMIT_MS) return false;
        clock.SleepMs(MOTION_POLL_MS);
    }
    return true;
}

}  // namespace goniax
