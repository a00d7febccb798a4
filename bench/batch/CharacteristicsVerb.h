#pragma once

#include <span>
#include <string>
#include <vector>

#include "shared/fit/DiodeReport.h"
#include "shared/launch/BatchDispatch.h"

namespace vex {

class CVexDoc;

// Every series of the document that holds points, with its temperature when one is known.
std::vector<lab::DiodeSeriesResult> DiodeSeriesResults(const CVexDoc& doc);

// T0 from the series' temperatures and their thresholds by `method`.
lab::Measure SeriesT0(std::span<const lab::DiodeSeriesResult> series, lab::ThresholdMethod method);

// The characteristics of every series of the document that holds points, as the results
// block shows them, T0 from the thresholds of the two-line method.
std::string CharacteristicsText(const CVexDoc& doc);

// --characteristics ENTREE.ban: that block on standard output.
int RunCharacteristics(const lab::CommandWords& args);

}  // namespace vex
