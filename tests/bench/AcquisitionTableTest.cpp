/*
 * Checks the functions that store, sort, count and clear measured points in a flat float vector,
 * row after row. Series s takes columns 3s to 3s + 2 with its current first, timed points take
 * columns 9 to 11, and NO_VALUE marks an empty cell. Tests that need a table build their own with
 * EmptyTable, change it and read cells back with At, so they can run in any order. Row capacity is
 * passed apart from the vector, and several tests check what happens when the two disagree.
 */
#include "bench/document/AcquisitionTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/core/NoValue.h"

namespace {

using lab::NO_VALUE;
namespace table = vex::table;

constexpr int ROWS = 50;

// Fills with NO_VALUE because the vector's default of 0.0f would count as a measured value.
std::vector<float> EmptyTable(int rows = ROWS) {
    return std::vector<float>(static_cast<size_t>(rows) * table::COLUMNS, NO_VALUE);
}

// The index is unchecked: row and col must lie inside the table.
float At(const std::vector<float>& v, int row, int col) {
    return v[row * table::COLUMNS + col];
}

// Writes one cell without the functions under test, to plant values they must leave alone.
void Fill(std::vector<float>& v, int row, int col, float value) {
    v[row * table::COLUMNS + col] = value;
}

// Currents 12, 8, 10 must come out as 8, 10, 12, each with its own two other values. Sorting whole
// rows would also move the planted cells of the other columns.
TEST(AcquisitionTable, SortOrdersSeriesByCurrentKeepingEachPointTogether) {
    auto v = EmptyTable();
    table::StoreSeriesPoint(v, 0, 1, 12.0f, 1.2f, 2.2f);
    table::StoreSeriesPoint(v, 1, 1, 8.0f, 0.8f, 0.2f);
    table::StoreSeriesPoint(v, 2, 1, 10.0f, 1.0f, 1.1f);
    Fill(v, 0, 0, 99.0f);  // series 1 and timed columns of the same rows must stay put
    Fill(v, 0, 9, 5.0f);
    Fill(v, 2, 11, 7.0f);

    table::SortSeries(v, ROWS, 1);

    const float expected[3][3] = {{8.0f, 0.8f, 0.2f}, {10.0f, 1.0f, 1.1f}, {12.0f, 1.2f, 2.2f}};
    // Column 3 + k is the k-th column of series 1.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(At(v, row, 3 + k), expected[row][k]) << row;
    EXPECT_EQ(At(v, 0, 0), 99.0f);
    EXPECT_EQ(At(v, 0, 9), 5.0f);
    EXPECT_EQ(At(v, 2, 11), 7.0f);
    EXPECT_EQ(At(v, 3, 3), NO_VALUE);
}

// Points in rows 1, 3, 6 and 49 close up into rows 0 to 3; row 49 shows that the last row is
// included.
TEST(AcquisitionTable, SortMovesGapsToTheEndAndKeepsEqualCurrentsInOrder) {
    auto v = EmptyTable();
    table::StoreSeriesPoint(v, 1, 2, 5.0f, 0.1f, 1.0f);
    table::StoreSeriesPoint(v, 3, 2, 5.0f, 0.2f, 2.0f);
    table::StoreSeriesPoint(v, 6, 2, 4.0f, 0.3f, 3.0f);
    table::StoreSeriesPoint(v, 49, 2, 1.0f, 0.4f, 4.0f);

    table::SortSeries(v, ROWS, 2);

    EXPECT_EQ(At(v, 0, 6), 1.0f);
    EXPECT_EQ(At(v, 1, 6), 4.0f);
    // The two currents are equal, so column 7 tells the points apart; an unstable sort could swap
    // them.
    EXPECT_EQ(At(v, 2, 7), 0.1f);  // first 5 mA point stays before the second
    EXPECT_EQ(At(v, 3, 7), 0.2f);
    for (int row = 4; row < ROWS; ++row) EXPECT_EQ(At(v, row, 6), NO_VALUE) << row;
}

// The count is the number of filled rows, not the last filled row plus one, so it cannot serve as
// the next row to write.
TEST(AcquisitionTable, CountAndFreeRowFollowTheCurrentColumnAcrossGaps) {
    auto v = EmptyTable();
    EXPECT_EQ(table::SeriesCount(v, ROWS, 0), 0);
    EXPECT_EQ(table::FirstFreeRow(v, ROWS, 0), 0);
    table::StoreSeriesPoint(v, 0, 0, 1.0f, 1.0f, 1.0f);
    table::StoreSeriesPoint(v, 2, 0, 3.0f, 3.0f, 3.0f);
    EXPECT_EQ(table::SeriesCount(v, ROWS, 0), 2);
    // Row 2 = count already holds a point: the free row is the gap.
    EXPECT_EQ(table::FirstFreeRow(v, ROWS, 0), 1);
    EXPECT_EQ(table::SeriesCount(v, ROWS, 1), 0);
}

// A full series gives -1, which a caller must test for before using the result as a row.
TEST(AcquisitionTable, FullSeriesHasNoFreeRow) {
    auto v = EmptyTable();
    for (int row = 0; row < ROWS; ++row) table::StoreSeriesPoint(v, row, 0, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(table::SeriesCount(v, ROWS, 0), ROWS);
    EXPECT_EQ(table::FirstFreeRow(v, ROWS, 0), -1);
}

// With 3 rows stored and a capacity of 200, the smaller number rules. Row 3 is the first past the
// end: storing there is ignored and does not grow the vector.
TEST(AcquisitionTable, CapacityBeyondStorageIsBoundedByTheStorage) {
    auto v = EmptyTable(3);
    table::StoreSeriesPoint(v, 0, 0, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(table::UsableRows(v, 200), 3);
    EXPECT_EQ(table::SeriesCount(v, 200, 0), 1);
    table::SortSeries(v, 200, 0);
    table::ClearTimedColumns(v, 200);
    table::StoreSeriesPoint(v, 3, 0, 1.0f, 1.0f, 1.0f);
    table::StoreTimedPoint(v, 3, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(v.size(), 3u * table::COLUMNS);
    EXPECT_EQ(table::UsableRows(v, -4), 0);
}

// Series 3 is the telling case: its columns would be 9 to 11, inside the row but belonging to the
// timed points.
TEST(AcquisitionTable, OutOfRangeSeriesNeverWrites) {
    for (int series : {-1, 3, 7}) {
        auto v = EmptyTable();
        const auto before = v;
        table::StoreSeriesPoint(v, 0, series, 1.0f, 2.0f, 3.0f);
        table::ClearSeries(v, ROWS, series);
        table::SortSeries(v, ROWS, series);
        EXPECT_EQ(v, before) << series;
        EXPECT_EQ(table::FirstFreeRow(v, ROWS, series), -1);
    }
}

// An unknown curve is mapped to series 0 here, whereas the storing functions ignore an unknown
// series.
TEST(AcquisitionTable, SeriesForCurveFallsBackToTheFirstSeries) {
    const int cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(table::SeriesForCurve(c[0]), c[1]) << c[0];
}

// Every cell starts filled, so clearing one column too many shows up; series 1 owns columns 3 to
// 5.
TEST(AcquisitionTable, ClearSeriesEmptiesOnlyItsThreeColumns) {
    auto v = EmptyTable();
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < table::COLUMNS; ++col) Fill(v, row, col, 1.0f);
    table::ClearSeries(v, ROWS, 1);
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < table::COLUMNS; ++col)
            EXPECT_EQ(At(v, row, col), (col >= 3 && col <= 5) ? NO_VALUE : 1.0f);
}

TEST(AcquisitionTable, TimedColumnsClearAndStoreWithoutTouchingSeries) {
    auto v = EmptyTable();
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < table::COLUMNS; ++col) Fill(v, row, col, 2.0f);
    table::ClearTimedColumns(v, ROWS);
    table::StoreTimedPoint(v, 4, 20.0f, 33.0f, 1.5f);
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < 9; ++col) EXPECT_EQ(At(v, row, col), 2.0f);
        // Row 4 was stored after the clearing; its timed cells are checked below.
        if (row == 4) continue;
        for (int col = 9; col < 12; ++col) EXPECT_EQ(At(v, row, col), NO_VALUE);
    }
    EXPECT_EQ(At(v, 4, 9), 20.0f);
    EXPECT_EQ(At(v, 4, 10), 33.0f);
    EXPECT_EQ(At(v, 4, 11), 1.5f);
}

}  // namespace
