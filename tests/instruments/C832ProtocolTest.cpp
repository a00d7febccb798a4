/*
 * Checks the pure helper functions that describe how the card is addressed: the shape of each
 * command, the splitting of 32-bit values into words and bytes, the port and select bytes of each
 * axis, and the overtravel status. No device is opened. Encoding and decoding helpers are also run
 * against each other, so the two directions have to change together.
 */
#include "shared/instruments/C832Protocol.h"

#include <gtest/gtest.h>

namespace {

TEST(C832Protocol, CommandShapes) {
    struct Case {
        uint8_t code;
        int words;
        bool reads;
        bool control;
        int bytesIn;
    };
    for (const Case c :
         {Case{lab::C832_RESET, 0, false, false, 0}, Case{lab::C832_START, 0, false, false, 0},
          Case{lab::C832_DEFINE_ORIGIN, 0, false, false, 0},
          Case{lab::C832_APPLY_FILTER, 0, false, false, 0},
          Case{lab::C832_READ_POSITION, 2, true, false, 0},
          Case{lab::C832_READ_SIGNALS, 2, true, false, 0},
          Case{lab::C832_MASK_INTERRUPTS, 1, false, false, 2},
          Case{lab::C832_RESET_INTERRUPTS, 1, false, false, 2},
          Case{lab::C832_LOAD_FILTER, 1, false, true, 4},
          Case{lab::C832_LOAD_TRAJECTORY, 2, false, true, 6}}) {
        // A word is two bytes and a control word adds two more, so loading a trajectory sends 2 *
        // 2 + 2 = 6. Commands that read send no data bytes, even though they have two words.
        const lab::C832CommandShape shape = lab::C832ShapeOf(c.code);
        EXPECT_EQ(shape.words, c.words) << int(c.code);
        EXPECT_EQ(shape.reads, c.reads) << int(c.code);
        EXPECT_EQ(shape.control, c.control) << int(c.code);
        EXPECT_EQ(shape.BytesIn(), c.bytesIn) << int(c.code);
    }
}

TEST(C832Protocol, WordsGoHighFirst) {
    struct Case {
        int32_t value;
        uint8_t bytes[4];
    };
    // -888000 counts is -30 degrees at 29600 counts per degree.
    for (const Case& c :
         {Case{-888000, {0xFF, 0xF2, 0x73, 0x40}}, Case{2960000, {0x00, 0x2D, 0x2A, 0x80}},
          Case{-1, {0xFF, 0xFF, 0xFF, 0xFF}}, Case{29600, {0x00, 0x00, 0x73, 0xA0}}}) {
        // Index 0 is the high word: -888000 is 0xFFF27340, which splits into 0xFFF2 and 0x7340.
        const uint16_t high = lab::C832WordOf(uint32_t(c.value), 2, 0);
        const uint16_t low = lab::C832WordOf(uint32_t(c.value), 2, 1);
        EXPECT_EQ(lab::C832HighByte(high), c.bytes[0]) << c.value;
        EXPECT_EQ(lab::C832LowByte(high), c.bytes[1]) << c.value;
        EXPECT_EQ(lab::C832HighByte(low), c.bytes[2]) << c.value;
        EXPECT_EQ(lab::C832LowByte(low), c.bytes[3]) << c.value;
        const uint32_t joined = lab::C832Join(lab::C832Word(c.bytes[0], c.bytes[1]),
                                              lab::C832Word(c.bytes[2], c.bytes[3]));
        EXPECT_EQ(int32_t(joined), c.value);
    }
    // A one-word value has its only word at index 0, so the low 16 bits are returned there.
    EXPECT_EQ(lab::C832WordOf(0x1234u, 1, 0), 0x1234);
}

TEST(C832Protocol, AxesSelectTheirPairAndProcessor) {
    struct Case {
        int axis;
        uint16_t port;
        uint8_t busy;
        uint8_t data;
        uint8_t check;
    };
    for (const Case c : {Case{1, 0x210, 0x80, 0x81, 0x81}, Case{2, 0x210, 0x82, 0x83, 0x82},
                         Case{3, 0x212, 0x80, 0x81, 0x81}, Case{4, 0x212, 0x82, 0x83, 0x82}}) {
        // Axes 1 and 2 share one port, 3 and 4 the next. The select bytes depend only on the
        // processor within the pair, so axis 3 repeats those of axis 1.
        const uint8_t processor = lab::C832Processor(c.axis);
        EXPECT_EQ(lab::C832SelectPort(c.axis), c.port) << c.axis;
        EXPECT_EQ(lab::C832BusySelect(processor), c.busy) << c.axis;
        EXPECT_EQ(lab::C832DataSelect(processor), c.data) << c.axis;
        EXPECT_EQ(lab::C832CheckSelect(processor), c.check) << c.axis;
    }
}

TEST(C832Protocol, OvertravelStatusBits) {
    struct Case {
        uint8_t status;
        bool odd;
        bool even;
    };
    // The two bits have opposite polarity: the odd axis is in overtravel when bit 0 is set, the
    // even one when bit 1 is clear. Thus 0x00 reports the even axis alone and 0x02 reports
    // neither.
    for (const Case c : {Case{0x01, true, true}, Case{0xFF, true, false}, Case{0x00, false, true},
                         Case{0x02, false, false}, Case{0x03, true, false}}) {
        EXPECT_EQ(lab::C832Overtravel(c.status, 0), c.odd) << int(c.status);
        EXPECT_EQ(lab::C832Overtravel(c.status, 1), c.even) << int(c.status);
    }
    // What the simulated card reports reads back as the same pair of states.
    for (bool odd : {false, true})
        for (bool even : {false, true}) {
            // All four combinations must survive the round trip, which ties the simulated card's
            // polarity to the decoder's.
            const uint8_t status = lab::C832OvertravelStatus(odd, even);
            EXPECT_EQ(lab::C832Overtravel(status, 0), odd);
            EXPECT_EQ(lab::C832Overtravel(status, 1), even);
        }
}

}  // namespace
