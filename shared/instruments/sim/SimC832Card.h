#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "shared/instruments/C832Protocol.h"

namespace lab {

// Register model of the PI C-832 card at 0x210: two port pairs (axes 1-2 at 0x210/0x211,
// axes 3-4 at 0x212/0x213), one motion processor per axis taking command bytes and 16-bit data
// words, a busy bit, trajectories integrated over the clock's time at the commanded velocity
// and acceleration, the motion-complete signal, and the stage's limit switches at +-180 degrees.
class SimC832Card {
public:
    static constexpr uint16_t FIRST_PORT = C832_PORT_BASE;
    static constexpr uint16_t LAST_PORT = C832_LAST_PORT;
    static constexpr double COUNTS_PER_DEGREE = 29600.0;
    static constexpr double LIMIT_DEGREES = 180.0;
    static constexpr double HARD_STOP_DEGREES = 185.0;
    // Velocity words are counts per 1/0.06 s; acceleration words are counts per ms per s.
    static constexpr double COUNTS_PER_S_PER_VELOCITY = 0.06;
    static constexpr double COUNTS_PER_S2_PER_ACCELERATION = 1000.0;

    static bool Handles(uint16_t port) { return port >= FIRST_PORT && port <= LAST_PORT; }
    uint8_t In(uint16_t port);
    void Out(uint16_t port, uint8_t value);

    // Faults: a card that does not answer (reads 0xFF, writes lost); processors that stay busy.
    bool answering = true;
    bool stuckBusy = false;
    // A card that hangs: status reads still answer, but commands are no longer taken, so the
    // end of a movement under way is never reported.
    bool frozen = false;
    // A card that no longer reports the end of a move: every axis reads as still moving.
    bool endUnreported = false;
    // Status reads that show busy after each command byte and data word.
    int busyReads = 1;

    // The physical angle of an axis's stage (axis 1..4), in degrees.
    double StageAngle(int axis);
    // Puts a stage at a physical angle, at rest (test set-up).
    void PlaceStage(int axis, double degrees);
    bool Moving(int axis);
    bool MotorOn(int axis);

private:
    struct Processor {
        // Trajectory, in counts of the position counter (physical = counter + origin).
        double position = 0.0;
        double origin = 0.0;
        double velocity = 0.0;
        double target = 0.0;
        double maxVelocity = 2960000 * COUNTS_PER_S_PER_VELOCITY;
        double acceleration = 500.0 * COUNTS_PER_S2_PER_ACCELERATION;
        bool moving = false;
        bool stopping = false;
        bool motorOn = true;
        // Loaded by 0x1F, applied by 0x01.
        bool loadedTarget = false;
        bool loadedRelative = false;
        int32_t targetValue = 0;
        bool loadedVelocity = false;
        int32_t velocityValue = 0;
        bool loadedAcceleration = false;
        int32_t accelerationValue = 0;
        uint16_t loadedStop = 0;
        // Command in progress.
        uint8_t command = 0;
        size_t dataExpected = 0;
        std::deque<uint8_t> dataIn;
        std::deque<uint8_t> dataOut;
        int busyLeft = 0;
    };
    struct Pair {
        uint8_t select = C832_SELECT;
        Processor processor[2];
    };

    Processor& AxisProcessor(int axis);
    void Advance();
    static void Step(Processor& p, double dt);
    void Command(Processor& p, uint8_t code);
    void Execute(Processor& p);
    uint8_t Status(Processor& p);
    uint8_t OvertravelByte(Pair& pair);

    Pair m_pairs[2];
    int64_t m_lastMs = 0;
    bool m_started = false;
};

}  // namespace lab
