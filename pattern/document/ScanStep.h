#pragma once

#include <memory>

#include "pattern/document/CurveSnapshot.h"

namespace goniax {

class CVexDoc;

// The one undo step of a scan, however many points it stores. Made before the scan touches
// its curve; the first stage the scan stores (a point, or its end) records the step, and each
// later stage brings up to date what redo puts back, as part of that same step. Every stage
// asks for the document's recovery copy at once, as a measurement does.
class ScanStep {
public:
    ScanStep(CVexDoc& doc, int curve);

    // The document holds one more stage of the scan.
    void Stored();

private:
    CVexDoc& m_doc;
    std::shared_ptr<const CurveSnapshot> m_before;
    std::shared_ptr<CurveSnapshot> m_after;
    bool m_recorded = false;
};

}  // namespace goniax
