#pragma once

#include <string>

#include "shared/fit/Measure.h"

namespace lab {

// A measure for a results block: the value through the printf format `format` (one double),
// then " ± " and the error in the same format when there is one, then " " and the unit when
// not empty; a refused measure gives its French reason.
std::string MeasureText(const Measure& m, const char* format, const char* unit);

// The value alone for a tab-separated cell; a refused measure gives its reason.
std::string MeasureCell(const Measure& m, const char* format);

// The error alone for a tab-separated cell; empty when there is none.
std::string ErrorCell(const Measure& m, const char* format);

// A line of a results block: two spaces, the label, " : ", the value, then a newline.
std::string ResultLine(const std::string& label, const std::string& value);

// Appends "\t" and the cell to a tab-separated row: appending only, the row grows in place.
void AddCell(std::string& row, const std::string& cell);

}  // namespace lab
