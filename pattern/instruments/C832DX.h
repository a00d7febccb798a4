#pragma once

#include <cstdint>

#include "shared/instruments/C832Protocol.h"
#include "shared/instruments/ConnectDevice.h"

namespace goniax {

// The PI C-832 DC-motor controller card at 0x210 (axes 1-2 on 0x210/0x211, axes 3-4 on
// 0x212/0x213). Positions are in units of the axis (degrees of the rotation stage).
class C832DX {
public:
    static constexpr uint16_t PORT_BASE = lab::C832_PORT_BASE;
    static constexpr uint16_t PORT_COUNT = lab::C832_PORT_COUNT;
    // How long a processor may stay busy before a command byte or data word is sent anyway.
    static constexpr int64_t READY_WAIT_MS = 3;
    // How long WaitMotionEnd waits for the end of a movement before giving up.
    static constexpr int64_t MOTION_END_LIMIT_MS = 10000;
    static constexpr int64_t MOTION_POLL_MS = 10;
    // Speeds are stored as factors of 1/3.6 per unit per minute (360 per minute = 100).
    static constexpr double MINUTES_PER_SPEED_FACTOR = 3.6;

    // Connects through transport (device "c832") and, on the DriverX path, checks the card.
    C832DX(int32_t countsPerUnit, const lab::CardTransport& transport);
    C832DX(const C832DX&) = delete;
    C832DX& operator=(const C832DX&) = delete;

    bool IsConnected() const { return m_connected; }
    bool Check(int axis);
    void Reset(int axis);
    void ClearInterrupts(int axis);
    void InitAxis(int axis);
    void SetCountsPerUnit(int axis, int32_t counts);
    void SetSpeed(int axis, float degreesPerMinute);
    void MoveAbsolute(int axis, float position);
    void MoveRelative(int axis, float offset);
    void StopSmooth(int axis);
    void StopAbrupt(int axis);
    void MotorOff(int axis);
    void DefineOrigin(int axis);
    bool IsMotionComplete(int axis);
    float ReadPosition(int axis);
    int Overtravel(int axis);
    int CheckOvertravel(int axis);
    // Waits until the movement ends or an overtravel was handled; false when the card did not
    // report either within MOTION_END_LIMIT_MS.
    bool WaitMotionEnd(int axis);

    bool m_connected = false;
    bool m_ready = false;
    int32_t m_counts[4] = {};
    float m_speedFactor[4] = {};

private:
    static bool ValidAxis(int axis) { return axis >= 1 && axis <= 4; }
    bool Usable(int axis) const { return m_ready && ValidAxis(axis); }
    uint8_t InPort(uint16_t port);
    void OutPort(uint16_t port, uint8_t value);
    bool WaitReady(uint16_t select, uint8_t value);
    void LoadVelocity(int axis);
    uint32_t SendCommand(int axis, uint8_t code, uint16_t control = 0, uint32_t value = 0);
    void LoadMovement(int axis, uint16_t control, int32_t value);

    lab::DeviceConnection m_device;
    // Speed of each axis in units per minute, kept beside its factor so that the velocity sent
    // is the exact truncation of counts x speed / 3.6.
    double m_unitsPerMinute[4] = {};
};

// Truncation toward zero of a position or speed in counts, kept within 32 bits.
int32_t TruncateCounts(float value);

// The velocity word of a speed: trunc(counts x unitsPerMinute / 3.6), computed without the
// rounding of the factor 1/3.6, within 32 bits.
int32_t VelocityCounts(int32_t countsPerUnit, double unitsPerMinute);

// The largest position, in units, whose count fits the card's 32-bit position counter.
double PositionLimit(int32_t countsPerUnit);
// True when position is a finite number of units that the counter can reach.
bool PositionInRange(double position, int32_t countsPerUnit);

// The speed range of the stage (the manual axis dialog's slider), in degrees per minute.
inline constexpr float MIN_AXIS_SPEED = 10.0f;
inline constexpr float MAX_AXIS_SPEED = 360.0f;
// A stored speed as the stage is driven at: brought into MIN..MAX_AXIS_SPEED; a speed that is
// not a number gives the fastest one, the program's default.
float UsableAxisSpeed(float degreesPerMinute);

}  // namespace goniax
