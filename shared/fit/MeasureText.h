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

}  // namespace lab
