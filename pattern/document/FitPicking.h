#pragma once

#include <optional>
#include <string>

namespace goniax {

class CPointCursor;
class CVexDoc;

// A regression point picked at the document's mark.
struct FitPick {
    std::string message;  // for the regression dialog's message area
    bool canCompute;      // both points of the fit lie on one curve, in different rows
};

// When the current fit of the document waits for point 1 or 2, looks for a table point at the
// mark (m_markX, m_markY) within the picking tolerance and stores it as that point. Nothing
// changes and nothing is returned when no fit is picking or no point is found.
std::optional<FitPick> PickFitPoint(CVexDoc& doc, CPointCursor& cursor);

}  // namespace goniax
