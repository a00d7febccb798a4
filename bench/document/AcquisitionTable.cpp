/*
 * Reads and edits measurement points inside a flat vector of floats, without keeping any state of
 * its own. A series number s selects the three cells starting at column 3s, and the first of them,
 * the current, alone decides whether the row holds a point. Whole-column work is bounded by
 * UsableRows; single-point stores check the row against the storage instead. A new point normally
 * goes from FirstFreeRow to StoreSeriesPoint, and SortSeries may reorder the rows afterwards.
 */
#include "bench/document/AcquisitionTable.h"

#include <algorithm>
#include <utility>

#include "shared/core/NoValue.h"

namespace vex::table {

namespace {

bool ValidSeries(int series) {
    return series >= 0 && series < SERIES_COUNT;
}

// No bounds check here: callers must first pass the row through RowExists or UsableRows.
float& Cell(std::vector<float>& values, int row, int column) {
    return values[static_cast<size_t>(row) * COLUMNS + static_cast<size_t>(column)];
}

float CellValue(const std::vector<float>& values, int row, int column) {
    return values[static_cast<size_t>(row) * COLUMNS + static_cast<size_t>(column)];
}

bool RowExists(const std::vector<float>& values, int row) {
    return row >= 0 && static_cast<size_t>(row) < values.size() / COLUMNS;
}

}  // namespace

int UsableRows(const std::vector<float>& values, int rowCapacity) {
    const auto stored = static_cast<long>(values.size() / COLUMNS);
    // A negative capacity gives no rows, and an incomplete last row in the vector is not counted,
    // because the division drops it.
    return static_cast<int>(std::clamp<long>(rowCapacity, 0, stored));
}

int SeriesForCurve(int curve) {
    return ValidSeries(curve) ? curve : 0;
}

int SeriesCount(const std::vector<float>& values, int rowCapacity, int series) {
    if (!ValidSeries(series)) return 0;
    int count = 0;
    for (int row = 0; row < UsableRows(values, rowCapacity); ++row)
        if (CellValue(values, row, 3 * series) != lab::NO_VALUE) ++count;
    return count;
}

int FirstFreeRow(const std::vector<float>& values, int rowCapacity, int series) {
    if (!ValidSeries(series)) return -1;
    for (int row = 0; row < UsableRows(values, rowCapacity); ++row)
        if (CellValue(values, row, 3 * series) == lab::NO_VALUE) return row;
    return -1;
}

void StoreSeriesPoint(std::vector<float>& values, int row, int series, float currentMa,
                      float voltage, float powerMw) {
    // The -1 that FirstFreeRow returns for a full series can be passed on as it is: nothing is
    // stored.
    if (!ValidSeries(series) || !RowExists(values, row)) return;
    Cell(values, row, 3 * series) = currentMa;
    Cell(values, row, 3 * series + 1) = voltage;
    Cell(values, row, 3 * series + 2) = powerMw;
}

void ClearSeries(std::vector<float>& values, int rowCapacity, int series) {
    if (!ValidSeries(series)) return;
    for (int row = 0; row < UsableRows(values, rowCapacity); ++row)
        for (int k = 0; k < 3; ++k) Cell(values, row, 3 * series + k) = lab::NO_VALUE;
}

void SortSeries(std::vector<float>& values, int rowCapacity, int series) {
    if (!ValidSeries(series)) return;
    const int rows = UsableRows(values, rowCapacity);
    const int key = 3 * series;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int j = 0; j + 1 < rows; ++j) {
            // Strictly less, so equal currents are not exchanged; with "or equal" two of them
            // would swap on every pass and the loop would never end. Currents 30, 10, 20 become
            // 10, 20, 30 in the first pass, and a second pass without exchange stops the loop.
            if (CellValue(values, j + 1, key) < CellValue(values, j, key)) {
                for (int k = 0; k < 3; ++k)
                    std::swap(Cell(values, j, key + k), Cell(values, j + 1, key + k));
                exchanged = true;
            }
        }
    }
}

void ClearTimedColumns(std::vector<float>& values, int rowCapacity) {
    for (int row = 0; row < UsableRows(values, rowCapacity); ++row)
        for (int column = FIRST_TIMED_COLUMN; column < COLUMNS; ++column)
            Cell(values, row, column) = lab::NO_VALUE;
}

void StoreTimedPoint(std::vector<float>& values, int row, float seconds, float currentMa,
                     float powerMw) {
    if (!RowExists(values, row)) return;
    Cell(values, row, FIRST_TIMED_COLUMN) = seconds;
    Cell(values, row, FIRST_TIMED_COLUMN + 1) = currentMa;
    Cell(values, row, FIRST_TIMED_COLUMN + 2) = powerMw;
}

}  // namespace vex::table
