/*
 * Writes and reads one curve's settings and title as consecutive fields. Both directions must keep
 * the same order.
 */
#include "pattern/document/CurveRecord.h"

#include "pattern/document/ShortFields.h"
#include "shared/core/Archive.h"

namespace goniax {

void CurveRecord::Serialize(lab::ArchiveWriter& ar) const {
    ar.WriteFloat(m_offset);
    ar.WriteFloat(m_shift);
    ar.WriteString(m_curveTitle);
    ar.WriteFloat(m_normFactor);
    WriteShort(ar, m_doRetitle);
    WriteShort(ar, m_doInvert);
    WriteShort(ar, m_doShift);
    WriteShort(ar, m_doOffset);
    WriteShort(ar, m_doNormalise);
}

// Values go straight into the members, so a failure part-way leaves the earlier ones replaced.
// CVexDoc guards against this by loading into a fresh PatternRecord.
bool CurveRecord::Serialize(lab::ArchiveReader& ar) {
    return ar.ReadFloat(m_offset) && ar.ReadFloat(m_shift) && ar.ReadString(m_curveTitle) &&
           ar.ReadFloat(m_normFactor) && ReadShort(ar, m_doRetitle) && ReadShort(ar, m_doInvert) &&
           ReadShort(ar, m_doShift) && ReadShort(ar, m_doOffset) && ReadShort(ar, m_doNormalise);
}

}  // namespace goniax
