#pragma once

#include <string>

#include "shared/fit/FitStatistics.h"

namespace lab {

// The statistics of a polynomial fit of the given order as the fit dialogs show them under the
// coefficients, one line each ('\n' between): R², the residual standard deviation, then the
// standard error of a0 .. a_order. A value the fit cannot give reads "indéfini".
std::string FitStatisticsText(const FitStatistics& statistics, int order);

}  // namespace lab
