#pragma once

#include <span>
#include <string>

#include "shared/fit/EmissionMetrics.h"

namespace lab {

// The metrics of one curve as the results show them.
struct EmissionCurveResult {
    int number;  // 1 .. 5, shown as "Courbe n"
    int pointCount;
    EmissionMetrics values;
};

// The results block: a title line, then per curve its heading and one line per metric;
// lines end with '\n'.
std::string EmissionResultsText(std::span<const EmissionCurveResult> curves);

// The same as tab-separated text for a spreadsheet: a header line, then one line per curve.
// A refused value's cell holds its reason; a side that never reaches the level is empty.
std::string EmissionResultsTsv(std::span<const EmissionCurveResult> curves);

}  // namespace lab
