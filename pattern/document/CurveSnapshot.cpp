/*
 * Copies what a change to one curve can touch and puts it back later, which gives undo and redo
 * without storing the whole document. The caller takes a snapshot with Of, changes the document,
 * then passes that snapshot to CurveStep, which takes the second one itself.
 */
#include "pattern/document/CurveSnapshot.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "pattern/document/PatternRecord.h"

namespace goniax {

CurveSnapshot CurveSnapshot::Of(const PatternRecord& doc, int curve) {
    CurveSnapshot part;
    // The clamped index is the one stored, so PutInto writes back to the curve that was really
    // read.
    part.curve = std::clamp(curve, 0, CURVES - 1);
    part.cells.reserve(2 * static_cast<std::size_t>(TABLE_ROWS));
    for (int r = 0; r < TABLE_ROWS; ++r) {
        part.cells.push_back(doc.Cell(r, 2 * part.curve));
        part.cells.push_back(doc.Cell(r, 2 * part.curve + 1));
    }
    part.record = doc.m_curves[part.curve];
    part.rowCount = doc.m_rowCount;
    part.acquiredMask = doc.m_acquiredMask;
    part.shownMask = doc.m_shownMask;
    part.unitLabel = doc.m_unitLabel;
    std::copy(std::begin(doc.m_pFits->m_fitShown), std::end(doc.m_pFits->m_fitShown),
              part.fitShown.begin());
    part.theta3dB = doc.m_theta3dB;
    part.i0 = doc.m_i0;
    return part;
}

// Needs a snapshot made by Of: a default one has no cells to index.
void CurveSnapshot::PutInto(PatternRecord& doc) const {
    for (int r = 0; r < TABLE_ROWS; ++r) {
        doc.Cell(r, 2 * curve) = cells[2 * static_cast<std::size_t>(r)];
        doc.Cell(r, 2 * curve + 1) = cells[2 * static_cast<std::size_t>(r) + 1];
    }
    doc.m_curves[curve] = record;
    doc.m_rowCount = rowCount;
    doc.m_acquiredMask = acquiredMask;
    doc.m_shownMask = shownMask;
    doc.m_unitLabel = unitLabel;
    std::copy(fitShown.begin(), fitShown.end(), std::begin(doc.m_pFits->m_fitShown));
    doc.m_theta3dB = theta3dB;
    doc.m_i0 = i0;
}

lab::UndoStep CurveStep(std::string name, PatternRecord& doc, CurveSnapshot before) {
    auto old = std::make_shared<const CurveSnapshot>(std::move(before));
    // Taken from the document as it stands, so the change must be complete before this call. The
    // curve index comes from old because before has been moved from.
    auto now = std::make_shared<const CurveSnapshot>(CurveSnapshot::Of(doc, old->curve));
    // Both actions share ownership of their snapshots but hold the document by reference, so the
    // document must outlive the step.
    return {std::move(name), [&doc, old] { old->PutInto(doc); },
            [&doc, now] { now->PutInto(doc); }};
}

}  // namespace goniax
