#pragma once

#include <vector>

#include "shared/fit/EmissionReport.h"

namespace goniax {

class CVexDoc;

// Every curve the document shows (the model curve too) that holds samples, with its metrics.
std::vector<lab::EmissionCurveResult> ShownCurveResults(const CVexDoc& doc);

}  // namespace goniax
