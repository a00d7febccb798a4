/*
 * Simulates a four-axis motion card behind its I/O ports, as two pairs of processors, each pair
 * with a select port and a data port. Out collects a command and its data bytes, Execute applies
 * it once the last byte is in, and In returns reply bytes, status or the overtravel byte. Nothing
 * runs in the background: while the card answers, port accesses first call Advance, which steps
 * moving axes up to the current clock time. Position is counted from a definable origin, and
 * position plus origin is the physical place that stops and limits use.
 */
#include "shared/instruments/sim/SimC832Card.h"

#include <algorithm>
#include <cmath>

#include "shared/core/Clock.h"

namespace lab {
namespace {

constexpr double HARD_STOP_COUNTS = SimC832Card::HARD_STOP_DEGREES * SimC832Card::COUNTS_PER_DEGREE;
// Ten minutes at one step per millisecond. Time beyond that in a single gap is dropped, which
// bounds the work of one access.
constexpr int64_t MAX_STEPS = 600000;

void PushWord(std::deque<uint8_t>& out, uint16_t word) {
    out.push_back(C832HighByte(word));
    out.push_back(C832LowByte(word));
}

void PushLong(std::deque<uint8_t>& out, uint32_t value) {
    PushWord(out, C832WordOf(value, 2, 0));
    PushWord(out, C832WordOf(value, 2, 1));
}

uint16_t PopWord(std::deque<uint8_t>& in) {
    const uint16_t v = C832Word(in[0], in[1]);
    in.pop_front();
    in.pop_front();
    return v;
}

int32_t PopLong(std::deque<uint8_t>& in) {
    // Taken in its own statement because the order in which function arguments are evaluated is
    // unspecified, and the high word must leave the queue first.
    const uint16_t high = PopWord(in);
    return int32_t(C832Join(high, PopWord(in)));
}

}  // namespace

SimC832Card::Processor& SimC832Card::AxisProcessor(int axis) {
    // Axis 3 becomes index 2, the first processor of the second pair; numbers outside 1 to 4 fall
    // on the nearest axis.
    const int index = std::clamp(axis, 1, 4) - 1;
    return m_pairs[index / 2].processor[index % 2];
}

void SimC832Card::Advance() {
    const int64_t now = Clock::Current().NowMs();
    // The first call only sets the reference time, so the clock's starting value does not count as
    // elapsed time.
    if (!m_started) {
        m_started = true;
        m_lastMs = now;
        return;
    }
    int64_t steps = std::min(now - m_lastMs, MAX_STEPS);
    m_lastMs = now;
    for (auto& pair : m_pairs)
        for (auto& p : pair.processor)
            for (int64_t i = 0; i < steps && p.moving; ++i) Step(p, 0.001);
}

void SimC832Card::Step(Processor& p, double dt) {
    if (p.stopping) {
        const double dv = p.acceleration * dt;
        p.velocity = std::abs(p.velocity) <= dv ? 0.0 : p.velocity - std::copysign(dv, p.velocity);
        p.position += p.velocity * dt;
        if (p.velocity == 0.0) {
            p.moving = p.stopping = false;
            p.target = p.position;
        }
    } else {
        const double distance = p.target - p.position;
        const double direction = distance >= 0.0 ? 1.0 : -1.0;
        // Distance needed to stop from the present speed: at 2000 counts/s and 4000 counts/s2 it
        // is 500 counts, so slowing begins when 500 or fewer remain. Execute loads no acceleration
        // below 1, which keeps the divisor above zero.
        const double braking = p.velocity * p.velocity / (2.0 * p.acceleration);
        if (p.velocity * direction > 0.0 && braking >= std::abs(distance))
            p.velocity -= direction * p.acceleration * dt;
        else
            p.velocity += direction * p.acceleration * dt;
        p.velocity = std::clamp(p.velocity, -p.maxVelocity, p.maxVelocity);
        p.position += p.velocity * dt;
        // Landing exactly on the target, after passing it or coming within half a count, prevents
        // endless hunting around it.
        if ((p.target - p.position) * direction <= 0.0 || std::abs(p.target - p.position) < 0.5) {
            p.position = p.target;
            p.velocity = 0.0;
            p.moving = false;
        }
    }
    // The mechanical end stops hold the stage whatever the motor does.
    const double physical = p.position + p.origin;
    // moving stays set here, so an axis sent well beyond the stop keeps pushing and does not
    // report completion until something else ends the movement.
    if (std::abs(physical) > HARD_STOP_COUNTS) {
        p.position = std::copysign(HARD_STOP_COUNTS, physical) - p.origin;
        p.velocity = 0.0;
    }
}

uint8_t SimC832Card::Status(Processor& p) {
    if (stuckBusy) return C832_BUSY;
    // Counted in status reads, not in time: with busyLeft at 2, two reads give busy and the third
    // gives 0.
    if (p.busyLeft > 0) {
        --p.busyLeft;
        return C832_BUSY;
    }
    return 0x00;
}

uint8_t SimC832Card::OvertravelByte(Pair& pair) {
    const double limit = LIMIT_DEGREES * COUNTS_PER_DEGREE;
    const auto over = [&](Processor& p) { return std::abs(p.position + p.origin) >= limit; };
    return C832OvertravelStatus(over(pair.processor[0]), over(pair.processor[1]));
}

uint8_t SimC832Card::In(uint16_t port) {
    if (!answering) return 0xFF;
    Advance();
    Pair& pair = m_pairs[(port - FIRST_PORT) / 2];
    if ((port - FIRST_PORT) % 2 == 0) return 0;
    const uint8_t select = pair.select | C832_SELECT;
    if (select == C832_SELECT_OVERTRAVEL) return OvertravelByte(pair);
    // Bit 1 of the select byte picks the processor and bit 0 picks data over status; with no reply
    // waiting, a data read gets the status too.
    Processor& p = pair.processor[(select >> 1) & 1];
    if ((select & 1) && !p.dataOut.empty()) {
        const uint8_t byte = p.dataOut.front();
        p.dataOut.pop_front();
        // Busy is set again after each whole word, so a four-byte reply sets it after its second
        // and fourth byte.
        if (p.dataOut.size() % 2 == 0) p.busyLeft = busyReads;
        return byte;
    }
    return Status(p);
}

void SimC832Card::Out(uint16_t port, uint8_t value) {
    if (!answering) return;
    Advance();
    Pair& pair = m_pairs[(port - FIRST_PORT) / 2];
    if ((port - FIRST_PORT) % 2 == 0) {
        pair.select = value;
        return;
    }
    const uint8_t select = pair.select | C832_SELECT;
    // A frozen card still stores select bytes and answers reads, but takes no commands or data.
    if (select == C832_SELECT_OVERTRAVEL || frozen) return;
    Processor& p = pair.processor[(select >> 1) & 1];
    if (select & 1) {
        if (p.dataIn.size() >= p.dataExpected) return;
        p.dataIn.push_back(value);
        if (p.dataIn.size() % 2 == 0) p.busyLeft = busyReads;
        if (p.dataIn.size() == p.dataExpected) Execute(p);
    } else {
        Command(p, value);
        p.busyLeft = busyReads;
    }
}

void SimC832Card::Command(Processor& p, uint8_t code) {
    p.command = code;
    p.dataIn.clear();
    p.dataOut.clear();
    p.dataExpected = size_t(C832ShapeOf(code).BytesIn());
    switch (code) {
        case C832_READ_POSITION:
            // The reply is a snapshot from the moment of the command; movement while it is being
            // read does not alter it.
            PushLong(p.dataOut, uint32_t(int32_t(std::lround(p.position))));
            return;
        case C832_READ_SIGNALS:
            PushLong(p.dataOut, p.moving || endUnreported ? 0 : C832_MOTION_COMPLETE);
            return;
        default:
            if (p.dataExpected == 0) Execute(p);
    }
}

void SimC832Card::Execute(Processor& p) {
    switch (p.command) {
        case C832_RESET:
            p.moving = p.stopping = false;
            p.velocity = 0.0;
            p.target = p.position;
            p.loadedTarget = p.loadedVelocity = p.loadedAcceleration = false;
            p.loadedStop = 0;
            p.motorOn = true;
            break;
        case C832_START:
            // Loaded values take effect here, rates before the target. A loaded stop takes
            // precedence over a loaded target, which is then discarded.
            if (p.loadedAcceleration)
                p.acceleration =
                    std::max(1.0, p.accelerationValue * COUNTS_PER_S2_PER_ACCELERATION);
            if (p.loadedVelocity)
                p.maxVelocity = std::abs(p.velocityValue) * COUNTS_PER_S_PER_VELOCITY;
            if (p.loadedStop == C832_MOTOR_OFF) {
                p.motorOn = false;
                p.moving = p.stopping = false;
                p.velocity = 0.0;
                p.target = p.position;
            } else if (p.loadedStop == C832_STOP_ABRUPT) {
                p.moving = p.stopping = false;
                p.velocity = 0.0;
                p.target = p.position;
            } else if (p.loadedStop == C832_STOP_SMOOTH) {
                if (p.moving) p.stopping = true;
            } else if (p.loadedTarget) {
                // From 100.4, a relative move of 50 goes to 150, so the target is a whole count.
                p.target = p.loadedRelative ? std::round(p.position) + p.targetValue
                                            : double(p.targetValue);
                p.motorOn = true;
                p.stopping = false;
                p.moving = p.target != p.position;
            }
            p.loadedTarget = p.loadedVelocity = p.loadedAcceleration = false;
            p.loadedStop = 0;
            break;
        case C832_DEFINE_ORIGIN:
            // The physical place does not change. Position 300, origin 0 and target 500 become 0,
            // 300 and 200; both sums need the old position, so it is cleared last.
            p.origin += p.position;
            p.target -= p.position;
            p.position = 0.0;
            break;
        case C832_LOAD_TRAJECTORY: {
            const uint16_t control = PopWord(p.dataIn);
            const int32_t value = PopLong(p.dataIn);
            if (control == C832_ABSOLUTE_TARGET || control == C832_RELATIVE_TARGET) {
                p.loadedTarget = true;
                p.loadedRelative = control == C832_RELATIVE_TARGET;
                p.targetValue = value;
            } else if (control == C832_VELOCITY) {
                p.loadedVelocity = true;
                p.velocityValue = value;
                // The velocity of a movement under way changes at once.
                if (p.moving) p.maxVelocity = std::abs(value) * COUNTS_PER_S_PER_VELOCITY;
            } else if (control == C832_ACCELERATION) {
                p.loadedAcceleration = true;
                p.accelerationValue = value;
            } else if (control == C832_MOTOR_OFF || control == C832_STOP_ABRUPT ||
                       control == C832_STOP_SMOOTH) {
                p.loadedStop = control;
            }
            break;
        }
        default:
            break;
    }
    p.dataIn.clear();
}

double SimC832Card::StageAngle(int axis) {
    Advance();
    const Processor& p = AxisProcessor(axis);
    return (p.position + p.origin) / COUNTS_PER_DEGREE;
}

void SimC832Card::PlaceStage(int axis, double degrees) {
    Advance();
    Processor& p = AxisProcessor(axis);
    p.position = degrees * COUNTS_PER_DEGREE - p.origin;
    p.target = p.position;
    p.velocity = 0.0;
    p.moving = p.stopping = false;
}

bool SimC832Card::Moving(int axis) {
    Advance();
    return AxisProcessor(axis).moving;
}

bool SimC832Card::MotorOn(int axis) {
    // Only commands change motorOn, not the passing of time, so Advance is not needed.
    return AxisProcessor(axis).motorOn;
}

}  // namespace lab
