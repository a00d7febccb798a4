/*
 * Keeps a whole scan to one undo step. Both snapshots start equal; the first Stored() records a
 * step that holds them, and later calls only overwrite the after snapshot.
 */
#include "pattern/document/ScanStep.h"

#include "pattern/document/CVexDoc.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/TranslationMarker.h"

namespace goniax {

ScanStep::ScanStep(CVexDoc& doc, int curve)
    : m_doc(doc),
      m_before(std::make_shared<const CurveSnapshot>(CurveSnapshot::Of(doc, curve))),
      m_after(std::make_shared<CurveSnapshot>(*m_before)) {}

void ScanStep::Stored() {
    *m_after = CurveSnapshot::Of(m_doc, m_before->curve);
    if (m_recorded) {
        // Already in the history: this stage is not a change of its own, only its copy is due.
        m_doc.MarkWithinStep(lab::DocumentBase::Change::Measured);
        return;
    }
    m_recorded = true;
    CVexDoc& doc = m_doc;
    const std::shared_ptr<const CurveSnapshot> before = m_before;
    // Shares the object that m_after points to, so later stages change what redo restores. The
    // closures capture no this, so the step can outlive the ScanStep, though not the document.
    const std::shared_ptr<const CurveSnapshot> after = m_after;
    m_doc.RecordChange(
        {lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Balayage de la courbe %d"),
                        before->curve + 1),
         [&doc, before] { before->PutInto(doc); }, [&doc, after] { after->PutInto(doc); }},
        lab::DocumentBase::Change::Measured);
}

}  // namespace goniax
