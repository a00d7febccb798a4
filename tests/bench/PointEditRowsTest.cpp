/*
 * Checks the helpers behind a three-row point editor: which rows to show around the one asked for,
 * how a value becomes cell text, and how typed text becomes a value again. The functions are
 * called directly, without a document or a window. NO_VALUE is the link between both directions:
 * it is shown as blank text, and blank text is read back as NO_VALUE.
 */
#include "bench/document/PointEditRows.h"

#include <gtest/gtest.h>

#include <limits>

#include "shared/core/NoValue.h"

using namespace vex;

TEST(PointEditRowsTest, NeighboursWrapAtBothEnds) {
    struct Case {
        int asked, top, middle, bottom;
    };
    // Out-of-range requests are clamped before the neighbours are taken: 75 of 50 rows becomes 49,
    // whose next row wraps to 0, and -3 becomes 0, whose previous row is 49.
    const Case cases[] = {
        {0, 49, 0, 1}, {49, 48, 49, 0}, {1, 0, 1, 2}, {75, 48, 49, 0}, {-3, 49, 0, 1},
    };
    for (const Case& c : cases) {
        const EditorRows r = RowsAround(c.asked, 50);
        EXPECT_EQ(r.top, c.top) << c.asked;
        EXPECT_EQ(r.middle, c.middle) << c.asked;
        EXPECT_EQ(r.bottom, c.bottom) << c.asked;
    }
}

TEST(PointEditRowsTest, NextAndPreviousWrap) {
    EXPECT_EQ(NextRow(48, 50), 49);
    EXPECT_EQ(NextRow(49, 50), 0);
    EXPECT_EQ(PreviousRow(1, 50), 0);
    EXPECT_EQ(PreviousRow(0, 50), 49);
}

TEST(PointEditRowsTest, CellTextHasThreeDecimals) {
    EXPECT_EQ(CellText(lab::NO_VALUE), "");
    EXPECT_EQ(CellText(0.0004f), "0.000");
    EXPECT_EQ(CellText(12.3456f), "12.346");
    EXPECT_EQ(CellText(-1.5f), "-1.500");
    EXPECT_EQ(CellText(std::numeric_limits<float>::quiet_NaN()), "");
    EXPECT_EQ(CellText(-std::numeric_limits<float>::infinity()), "");
}

// A blank text empties the cell; the whole text must be a number, with a point or a comma.
TEST(PointEditRowsTest, CellValueReadsTheWholeTextOrRefusesIt) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // nullopt means the text is refused, which differs from NO_VALUE, an accepted blank. Numbers
    // too small for a float, such as 1e-50, are accepted as zero.
    const Case cases[] = {
        {"0.000", 0.0f},
        {"  12.5 ", 12.5f},
        {"3,5", 3.5f},
        {"-0,25", -0.25f},
        {"1,5e2", 150.0f},
        {"-0.5", -0.5f},
        {"+2", 2.0f},
        {"1e2", 100.0f},
        {".5", 0.5f},
        {"7.", 7.0f},
        {"", lab::NO_VALUE},
        {"   ", lab::NO_VALUE},
        {"1e-50", 0.0f},
        {"-1e-400", 0.0f},
        {"abc", std::nullopt},
        {"3.25mA", std::nullopt},
        {"3,5,1", std::nullopt},
        {"3.5,1", std::nullopt},
        {"-", std::nullopt},
        {"x1", std::nullopt},
        // Beyond the float range: the cell cannot hold it.
        {"1e50", std::nullopt},
        {"-3e39", std::nullopt},
        {"1e400", std::nullopt},
        {"inf", std::nullopt},
        {"-nan", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CellValue(c.text), c.value) << '"' << c.text << '"';
}
