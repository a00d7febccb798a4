/*
 * Pins the on-disk bytes of the archive format and checks that the reader gives back what the
 * writer wrote. Numbers are packed low byte first with no padding. Strings carry a length prefix
 * that grows with the text, and are stored as Windows-1252 or, when the caller allows it, as
 * UTF-16 code units. Most tests hand the writer's bytes to a fresh reader; others feed
 * hand-written bytes to reach refused and cut-off input.
 */
#include "shared/core/Archive.h"

#include <bit>
#include <cstring>

#include <gtest/gtest.h>

#include "shared/core/NoValue.h"

namespace {

TEST(NoValue, BitPatterns) {
    EXPECT_EQ(std::bit_cast<uint32_t>(lab::NO_VALUE), 0x501502F9u);
    // Widening a float to double is exact, so this pattern ends in 29 zero bits.
    EXPECT_EQ(std::bit_cast<uint64_t>(static_cast<double>(lab::NO_VALUE)), 0x4202A05F20000000ull);
}

TEST(Archive, NumbersAreLittleEndianAndRoundTrip) {
    lab::ArchiveWriter w;
    w.WriteInt16(-2);
    w.WriteUInt8(7);
    w.WriteInt32(0x01020304);
    w.WriteFloat(lab::NO_VALUE);
    w.WriteDouble(-0.5);
    const auto& b = w.Bytes();
    ASSERT_EQ(b.size(), 2u + 1 + 4 + 4 + 8);
    // -2 is 0xFFFE, so FE comes first. The fields start at offsets 0, 2, 3, 7 and 11, hence b[3]
    // and b[7] are the lowest bytes of the int32 and the float.
    EXPECT_EQ(b[0], 0xFE);
    EXPECT_EQ(b[1], 0xFF);
    EXPECT_EQ(b[3], 0x04);
    EXPECT_EQ(b[7], 0xF9);
    lab::ArchiveReader r(b);
    int16_t i16;
    uint8_t u8;
    int32_t i32;
    float f;
    double d;
    // && stops at the first failure, and its left-to-right order must match the order of the
    // writes.
    ASSERT_TRUE(r.ReadInt16(i16) && r.ReadUInt8(u8) && r.ReadInt32(i32) && r.ReadFloat(f) &&
                r.ReadDouble(d));
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(u8, 7);
    EXPECT_EQ(i32, 0x01020304);
    EXPECT_EQ(f, lab::NO_VALUE);
    EXPECT_EQ(d, -0.5);
    // All 19 bytes are used up, so one more read fails and the reader stops being Ok.
    EXPECT_FALSE(r.ReadUInt8(u8));
    EXPECT_FALSE(r.Ok());
}

TEST(Archive, StringPrefixesByLength) {
    // Up to 254 the count is one byte. From 255 it is 0xFF and two bytes, from 0xFFFE 0xFF, 0xFFFF
    // and four bytes. A two-byte count of 0xFFFE would give FF FE FF, the mark of the wide form.
    struct Case {
        std::size_t length;
        std::size_t prefix;
    } cases[] = {{0, 1}, {254, 1}, {255, 3}, {0xFFFD, 3}, {0xFFFE, 7}, {70000, 7}};
    for (const auto& c : cases) {
        lab::ArchiveWriter w;
        w.WriteString(std::string(c.length, 'a'));
        EXPECT_EQ(w.Bytes().size(), c.length + c.prefix) << c.length;
        lab::ArchiveReader r(w.Bytes());
        std::string s;
        ASSERT_TRUE(r.ReadString(s)) << c.length;
        EXPECT_EQ(s.size(), c.length);
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

TEST(Archive, StringsAreWindows1252OnDisk) {
    lab::ArchiveWriter w;
    w.WriteString("a(°) é€ 日");
    // The leading 9 counts Windows-1252 bytes, not the 15 UTF-8 bytes passed in.
    const std::vector<uint8_t> expected = {9, 'a', '(', 0xB0, ')', ' ', 0xE9, 0x80, ' ', '?'};
    EXPECT_EQ(w.Bytes(), expected);
    lab::ArchiveReader r(w.Bytes());
    std::string s;
    ASSERT_TRUE(r.ReadString(s));
    EXPECT_EQ(s, "a(°) é€ ?");
}

TEST(Archive, WideStringOnlyWhenAccepted) {
    // FF FE FF marks the wide form; then come a count of 2 code units and the units, low byte
    // first.
    const std::vector<uint8_t> bytes = {0xFF, 0xFE, 0xFF, 2, 'h', 0, 0xE9, 0};
    {
        lab::ArchiveReader r(bytes);
        std::string s;
        ASSERT_TRUE(r.ReadString(s, true));
        EXPECT_EQ(s, "hé");
    }
    {
        lab::ArchiveReader r(bytes);
        std::string s;
        EXPECT_FALSE(r.ReadString(s, false));
    }
}

// Names read in the wide form come back whole after a save; names Windows-1252 can hold keep
// the narrow form, and a writer that does not allow the wide form still writes '?'.
TEST(Archive, WideFormWrittenOnlyForTextsWindows1252CannotHold) {
    // The count is in code units: "𝄞" is one character but the surrogate pair D834 DD1E, so it
    // counts as 2.
    const struct {
        const char* text;
        bool allowWide;
        std::vector<uint8_t> bytes;
        const char* readBack;
    } cases[] = {
        {"é€", true, {2, 0xE9, 0x80}, "é€"},
        {"a?", true, {2, 'a', '?'}, "a?"},
        {"Ω日", true, {0xFF, 0xFE, 0xFF, 2, 0xA9, 0x03, 0xE5, 0x65}, "Ω日"},
        {"𝄞", true, {0xFF, 0xFE, 0xFF, 2, 0x34, 0xD8, 0x1E, 0xDD}, "𝄞"},
        {"Ω日", false, {2, '?', '?'}, "??"},
    };
    for (const auto& c : cases) {
        lab::ArchiveWriter w;
        w.WriteString(c.text, c.allowWide);
        EXPECT_EQ(w.Bytes(), c.bytes) << c.text;
        lab::ArchiveReader r(w.Bytes());
        std::string s;
        ASSERT_TRUE(r.ReadString(s, true)) << c.text;
        EXPECT_EQ(s, c.readBack);
        EXPECT_EQ(r.Remaining(), 0u);
    }
    // A long wide text takes the three-byte count of code units.
    const std::string longText = std::string(300, 'a') + "Ω";
    lab::ArchiveWriter w;
    w.WriteString(longText, true);
    // One "Ω" turns the whole text wide: 3 bytes of mark, 3 of count (0xFF and 16 bits), then 301
    // units of 2 bytes.
    ASSERT_EQ(w.Bytes().size(), 3u + 3 + 2 * 301);
    EXPECT_EQ(w.Bytes()[3], 0xFF);
    EXPECT_EQ(w.Bytes()[4] | (w.Bytes()[5] << 8), 301);
    lab::ArchiveReader r(w.Bytes());
    std::string s;
    ASSERT_TRUE(r.ReadString(s, true));
    EXPECT_EQ(s, longText);
}

TEST(Archive, TruncatedStringFails) {
    // In turn: 5 bytes promised and 2 present, half of a two-byte count, half of a four-byte
    // count, and a count of 0xFFFFFFFF with no text after it.
    const std::vector<uint8_t> cases[] = {{5, 'a', 'b'},
                                          {0xFF, 0x10},
                                          {0xFF, 0xFF, 0xFF, 1, 0},
                                          {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    for (const auto& bytes : cases) {
        lab::ArchiveReader r(bytes);
        std::string s;
        EXPECT_FALSE(r.ReadString(s));
    }
}

}  // namespace
