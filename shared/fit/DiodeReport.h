#pragma once

#include <span>
#include <string>

#include "shared/fit/DiodeCharacteristics.h"

namespace lab {

// The characteristics of one series as the results show them.
struct DiodeSeriesResult {
    int number;  // 1 .. 3, shown as "Série n"
    int pointCount;
    double celsius;  // temperature of the series, NO_VALUE when none was given
    DiodeCharacteristics values;
};

// Name of a threshold method, printed beside its value.
std::string ThresholdMethodName(ThresholdMethod method);

// The results block: a title line, then per series its heading and one line per
// characteristic, then T0; lines end with '\n'.
std::string DiodeResultsText(std::span<const DiodeSeriesResult> series, const Measure& t0);
// The same with the threshold of the one method given.
std::string DiodeResultsText(std::span<const DiodeSeriesResult> series, const Measure& t0,
                             ThresholdMethod method);

// The same as tab-separated text for a spreadsheet: a header line, then one line per series
// (T0 repeated on each). A refused value's cell holds its reason.
std::string DiodeResultsTsv(std::span<const DiodeSeriesResult> series, const Measure& t0);

}  // namespace lab
