#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pattern/document/CurveRecord.h"
#include "pattern/document/PatternTable.h"
#include "shared/core/UndoStep.h"

namespace goniax {

struct PatternRecord;

// What a change to one curve of a pattern document can replace: the curve's two table columns
// and its record, with the few table-wide fields such a change also moves (rows in use, curve
// masks, unit, shown fits, model parameters). About 4 kB, whatever else the document holds.
struct CurveSnapshot {
    int curve = 0;
    std::vector<float> cells;  // angle then intensity of each of the TABLE_ROWS rows
    CurveRecord record;
    int16_t rowCount = 0;
    int16_t acquiredMask = 0;
    int16_t shownMask = 0;
    std::string unitLabel;
    std::array<int32_t, FITS> fitShown{};
    float theta3dB = 0.0f;
    float i0 = 0.0f;

    // Curve `curve` (0..CURVES-1) of doc as it is now.
    static CurveSnapshot Of(const PatternRecord& doc, int curve);
    void PutInto(PatternRecord& doc) const;
};

// The step of a change to curve `before.curve` of doc, which doc already holds.
lab::UndoStep CurveStep(std::string name, PatternRecord& doc, CurveSnapshot before);

}  // namespace goniax
