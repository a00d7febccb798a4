#pragma once

#include <vector>

namespace vex {

// Where the acquisition dialogs read and write in a bench table: row-major, 12 float columns
// per row, series s in columns 3s..3s+2 (Ilaser, Vlaser, P), the timed run in columns 9..11.
// Every function works on at most the rows the vector really holds, whatever capacity it is
// given, and never writes outside the series or timed columns.
namespace table {

inline constexpr int COLUMNS = 12;
inline constexpr int SERIES_COUNT = 3;
inline constexpr int FIRST_TIMED_COLUMN = 9;

// Rows of the table that may be used: the capacity, bounded by the storage.
int UsableRows(const std::vector<float>& values, int rowCapacity);

// The series a dialog works on for a document's current curve: the curve itself for 0..2,
// otherwise series 0 (a fit may have left a curve number that has no series).
int SeriesForCurve(int curve);

// Number of points of a series: rows whose current cell is not empty, wherever they lie.
int SeriesCount(const std::vector<float>& values, int rowCapacity, int series);

// First row whose current cell of the series is empty; -1 when the series is full. A new point
// goes there so that it never replaces a point left after a gap.
int FirstFreeRow(const std::vector<float>& values, int rowCapacity, int series);

void StoreSeriesPoint(std::vector<float>& values, int row, int series, float currentMa,
                      float voltage, float powerMw);

void ClearSeries(std::vector<float>& values, int rowCapacity, int series);

// Orders a series by current with repeated exchange passes (equal currents keep their order,
// empty cells end last); the three cells of a point move together, other columns stay.
void SortSeries(std::vector<float>& values, int rowCapacity, int series);

void ClearTimedColumns(std::vector<float>& values, int rowCapacity);

void StoreTimedPoint(std::vector<float>& values, int row, float seconds, float currentMa,
                     float powerMw);

}  // namespace table
}  // namespace vex
