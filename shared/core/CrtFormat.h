#pragma once

#include <string>

namespace lab {

// printf-compatible formatting with the run-time conventions the programs' texts rely on: the
// exponent of %e, %E, %g and %G has at least three digits ("1.50e+000"), and width and flags
// apply to the whole field including that extra digit.
std::string CrtFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace lab
