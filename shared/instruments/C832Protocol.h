#pragma once

#include <cstdint>

namespace lab {

// Byte protocol of the PI C-832 motor-controller card at 0x210, shared by the driver and the
// simulated card. Each pair of axes has a select register P and a data register P + 1 (axes 1-2
// at 0x210/0x211, axes 3-4 at 0x212/0x213); within a pair, the odd axis is processor 0 and the
// even axis processor 1. Data words are 16 bits, high byte first; a 32-bit value is two words,
// high word first.

inline constexpr uint16_t C832_PORT_BASE = 0x210;
inline constexpr uint16_t C832_PORT_COUNT = 4;
inline constexpr uint16_t C832_LAST_PORT = C832_PORT_BASE + C832_PORT_COUNT - 1;

// Values written to the select register (bit 7 always set).
inline constexpr uint8_t C832_SELECT = 0x80;
inline constexpr uint8_t C832_SELECT_OVERTRAVEL = 0x87;
// Bit 0 of the data register after a busy selection: the processor is busy.
inline constexpr uint8_t C832_BUSY = 0x01;

// Command bytes.
inline constexpr uint8_t C832_RESET = 0x00;
inline constexpr uint8_t C832_START = 0x01;
inline constexpr uint8_t C832_DEFINE_ORIGIN = 0x02;
inline constexpr uint8_t C832_APPLY_FILTER = 0x04;
inline constexpr uint8_t C832_READ_POSITION = 0x0A;
inline constexpr uint8_t C832_READ_SIGNALS = 0x0C;
inline constexpr uint8_t C832_MASK_INTERRUPTS = 0x1C;
inline constexpr uint8_t C832_RESET_INTERRUPTS = 0x1D;
inline constexpr uint8_t C832_LOAD_FILTER = 0x1E;
inline constexpr uint8_t C832_LOAD_TRAJECTORY = 0x1F;

// Control words of C832_LOAD_FILTER: which regulator parameter follows (proportional,
// integral and derivative gains, integration limit).
inline constexpr uint16_t C832_FILTER_KP = 8;
inline constexpr uint16_t C832_FILTER_KI = 4;
inline constexpr uint16_t C832_FILTER_KD = 2;
inline constexpr uint16_t C832_FILTER_IL = 1;

// Control words of C832_LOAD_TRAJECTORY; a 32-bit value always follows (0 for the stops).
inline constexpr uint16_t C832_ABSOLUTE_TARGET = 0x02;
inline constexpr uint16_t C832_RELATIVE_TARGET = 0x03;
inline constexpr uint16_t C832_VELOCITY = 0x08;
inline constexpr uint16_t C832_ACCELERATION = 0x20;
inline constexpr uint16_t C832_MOTOR_OFF = 0x100;
inline constexpr uint16_t C832_STOP_ABRUPT = 0x200;
inline constexpr uint16_t C832_STOP_SMOOTH = 0x400;

// Bit of the value read by C832_READ_SIGNALS: the movement is complete.
inline constexpr uint32_t C832_MOTION_COMPLETE = 0x400;

// What follows a command byte: data words (a 32-bit value counts two), read or written, and
// whether a control word comes first.
struct C832CommandShape {
    int words = 0;
    bool reads = false;
    bool control = false;

    // Data bytes the card takes after the command byte (control word included).
    constexpr int BytesIn() const { return reads ? 0 : 2 * (words + (control ? 1 : 0)); }
};

constexpr C832CommandShape C832ShapeOf(uint8_t code) {
    switch (code) {
        case C832_READ_POSITION:
        case C832_READ_SIGNALS:
            return {2, true, false};
        case C832_MASK_INTERRUPTS:
        case C832_RESET_INTERRUPTS:
            return {1, false, false};
        case C832_LOAD_FILTER:
            return {1, false, true};
        case C832_LOAD_TRAJECTORY:
            return {2, false, true};
        default:
            return {};
    }
}

// The select register of an axis 1..4, and its processor within the pair.
constexpr uint16_t C832SelectPort(int axis) {
    return axis <= 2 ? C832_PORT_BASE : uint16_t(C832_PORT_BASE + 2);
}
constexpr uint8_t C832Processor(int axis) {
    return uint8_t((axis - 1) % 2);
}
// Select values of a processor: before every command byte and data word (busy wait and
// command), and for the data words themselves.
constexpr uint8_t C832BusySelect(uint8_t processor) {
    return uint8_t(C832_SELECT | (2 * processor));
}
constexpr uint8_t C832DataSelect(uint8_t processor) {
    return uint8_t(C832_SELECT | (2 * processor + 1));
}
// The readiness check selects 0x81 for the odd axis of a pair and 0x82 for the even one.
constexpr uint8_t C832CheckSelect(uint8_t processor) {
    return uint8_t(C832_SELECT | (processor == 0 ? 1 : 2));
}
// The overtravel status byte: the odd axis is over when bit 0 is set, the even one when bit 1
// is clear.
constexpr bool C832Overtravel(uint8_t status, uint8_t processor) {
    return processor == 0 ? (status & 0x01) != 0 : (status & 0x02) == 0;
}
constexpr uint8_t C832OvertravelStatus(bool oddOver, bool evenOver) {
    return uint8_t((oddOver ? 0x01 : 0) | (evenOver ? 0 : 0x02));
}

// Word encoding.
constexpr uint8_t C832HighByte(uint16_t word) {
    return uint8_t(word >> 8);
}
constexpr uint8_t C832LowByte(uint16_t word) {
    return uint8_t(word & 0xFF);
}
constexpr uint16_t C832Word(uint8_t high, uint8_t low) {
    return uint16_t((high << 8) | low);
}
// Word i of a value sent as `words` words, the first word sent being i = 0.
constexpr uint16_t C832WordOf(uint32_t value, int words, int i) {
    return uint16_t(value >> (16 * (words - 1 - i)));
}
constexpr uint32_t C832Join(uint16_t high, uint16_t low) {
    return (uint32_t(high) << 16) | low;
}

}  // namespace lab
