#pragma once

#include <optional>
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

// "%1.3f" of the value, empty for an empty cell or one that holds no number.
std::string CellText(float value);
// The value a typed text stores: an empty cell for a blank text, else the number the whole
// text is (a decimal comma is read as the point); nothing when the text is not a number or the
// number is not finite within a float's range, so the text must be refused.
std::optional<float> CellValue(const std::string& text);

}  // namespace vex
