#pragma once

#include <string>

namespace vex {

// Row arithmetic and cell texts of the point editor, which shows a table row between its two
// neighbours, wrapping round the ends of the table.
struct EditorRows {
    int top;
    int middle;
    int bottom;
};

// row brought into 0..capacity-1, with the rows shown above and below it.
EditorRows RowsAround(int row, int capacity);
int NextRow(int row, int capacity);
int PreviousRow(int row, int capacity);

// "%1.3f" of the value, empty for an empty cell.
std::string CellText(float value);
// The value a typed text stores: the longest number at its start (after blanks), or an empty
// cell when the text does not start with a number or the number is not finite within a float's
// range.
float CellValue(const std::string& text);

}  // namespace vex
