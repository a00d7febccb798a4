#include "pattern/document/PatternRecord.h"

#include <algorithm>

#include "shared/core/Archive.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"

namespace goniax {

PatternRecord::PatternRecord()
    : m_values(static_cast<std::size_t>(TABLE_ROWS) * TABLE_STRIDE, lab::NO_VALUE),
      m_pFits(std::make_unique<CFitSet>()) {
    for (int k = 0; k < CURVES; ++k) m_curves[k].m_curveTitle = lab::CrtFormat("[%d] ", k + 1);
    m_curves[CURVES - 1].m_curveTitle = "[5] I=I0.cos...";
}

PatternRecord::~PatternRecord() = default;

void PatternRecord::Serialize(lab::ArchiveWriter& ar) const {
    // Shapes beyond the table are never written, so every file written can be read back. A
    // table that grew past the rows it was read with (a paste of a longer curve) is written up
    // to the rows in use, so no pasted point is lost.
    const int16_t rows = std::clamp<int16_t>(m_rowCount, 0, TABLE_ROWS);
    const int16_t capacity = std::max(std::clamp<int16_t>(m_rowCapacity, 0, TABLE_ROWS), rows);
    const int16_t cols = std::clamp<int16_t>(m_nCols, 0, TABLE_STRIDE);
    ar.WriteInt16(m_shownMask);
    ar.WriteInt16(rows);
    ar.WriteInt16(capacity);
    ar.WriteInt16(cols);
    for (int r = 0; r < capacity; ++r)
        for (int c = 0; c < cols; ++c) ar.WriteFloat(Cell(r, c));
    m_pFits->Serialize(ar);
    ar.WriteInt16(m_shownMask);
    ar.WriteInt16(m_acquiredMask);
    for (const CurveRecord& curve : m_curves) curve.Serialize(ar);
    ar.WriteString(m_unitLabel);
    ar.WriteFloat(m_theta3dB);
    ar.WriteFloat(m_i0);
}

bool PatternRecord::Serialize(lab::ArchiveReader& ar) {
    if (!ar.ReadInt16(m_shownMask) || !ar.ReadInt16(m_rowCount) || !ar.ReadInt16(m_rowCapacity) ||
        !ar.ReadInt16(m_nCols))
        return false;
    // The table holds TABLE_ROWS rows of TABLE_STRIDE cells; larger declared shapes cannot be
    // ours, and the row count bounds every later scan of the table. A row count above the rows
    // stored is accepted: the rows beyond them stay empty.
    if (m_rowCapacity < 0 || m_rowCapacity > TABLE_ROWS || m_nCols < 0 || m_nCols > TABLE_STRIDE ||
        m_rowCount < 0 || m_rowCount > TABLE_ROWS)
        return false;
    for (int r = 0; r < m_rowCapacity; ++r)
        for (int c = 0; c < m_nCols; ++c) {
            float& cell = Cell(r, c);
            if (!ar.ReadFloat(cell)) return false;
            cell = lab::AsCell(cell);
        }
    if (!m_pFits->Serialize(ar)) return false;
    if (!ar.ReadInt16(m_shownMask) || !ar.ReadInt16(m_acquiredMask)) return false;
    for (CurveRecord& curve : m_curves)
        if (!curve.Serialize(ar)) return false;
    return ar.ReadString(m_unitLabel) && ar.ReadFloat(m_theta3dB) && ar.ReadFloat(m_i0);
}

}  // namespace goniax
