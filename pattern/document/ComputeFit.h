#pragma once

#include <optional>

#include "shared/fit/FitStatistics.h"

namespace goniax {

class CFitSet;
class CVexDoc;

// The stretch of one curve between the two picked points of a fit.
struct FitSpan {
    int xCol;
    int yCol;
    int firstRow;
    int lastRow;  // included
    int Rows() const { return lastRow - firstRow + 1; }
};

// The span of fit f, or nothing when its two points are not on one curve in different rows of
// the table (a fit outside 0..2, unpicked points or twice the same row).
std::optional<FitSpan> PickedSpan(const CFitSet& fits, int f);

// Fits the rows of the picked span that hold both values, with fit f's type. Success stores the
// coefficients and sets m_fitDone; a failed fit clears m_fitDone and sets every coefficient to
// NO_VALUE. Returns false, changing nothing, when there is no span; m_fitShown is never touched.
// A successful fit gives its statistics in *statistics when asked for.
bool ComputeFit(CVexDoc& doc, int f, lab::FitStatistics* statistics = nullptr);

}  // namespace goniax
