/*
 * Writes and reads the part of a bench file that holds the chosen graph and curve, the table and
 * the graph set. Both directions follow the same order: four 16-bit numbers, the used rows, then
 * the graph set, which must already exist because it is dereferenced untested.
 */
#include "bench/document/BenchRecord.h"

#include <algorithm>

#include "shared/core/Archive.h"
#include "shared/core/NoValue.h"

namespace vex {

BenchRecord::BenchRecord()
    : m_values(static_cast<std::size_t>(TABLE_ROWS) * TABLE_COLS, lab::NO_VALUE) {}

BenchRecord::~BenchRecord() = default;

void BenchRecord::Serialize(lab::ArchiveWriter& ar) const {
    ar.WriteInt16(m_graphType);
    ar.WriteInt16(m_curve);
    // Shapes beyond the table are never written, so every file written can be read back.
    const int16_t capacity = std::clamp<int16_t>(m_rowCapacity, 0, TABLE_ROWS);
    // Bounded by the clamped capacity, since the reader refuses a row count above the capacity.
    const int16_t rows = std::clamp<int16_t>(m_rowCount, 0, capacity);
    ar.WriteInt16(rows);
    ar.WriteInt16(capacity);
    const std::size_t cells = static_cast<std::size_t>(rows) * TABLE_COLS;
    for (std::size_t i = 0; i < cells; ++i) ar.WriteFloat(m_values[i]);
    m_pGraphs->Serialize(ar, capacity);
}

bool BenchRecord::Serialize(lab::ArchiveReader& ar) {
    int16_t graphType, curve, rowCount, rowCapacity;
    if (!ar.ReadInt16(graphType) || !ar.ReadInt16(curve) || !ar.ReadInt16(rowCount) ||
        !ar.ReadInt16(rowCapacity))
        return false;
    // The table always holds TABLE_ROWS rows; a file declaring more cannot be ours.
    if (graphType < 0 || graphType >= GRAPH_TYPES || curve < 0 || curve >= CURVES ||
        rowCapacity < 0 || rowCapacity > TABLE_ROWS || rowCount < 0 || rowCount > rowCapacity)
        return false;
    // Works on a copy so that a failure halfway leaves the table alone. Rows past the file's row
    // count keep the values they had.
    std::vector<float> values = m_values;
    const std::size_t cells = static_cast<std::size_t>(rowCount) * TABLE_COLS;
    for (std::size_t i = 0; i < cells; ++i) {
        if (!ar.ReadFloat(values[i])) return false;
        values[i] = lab::AsCell(values[i]);
    }
    if (!m_pGraphs->Serialize(ar, rowCapacity)) return false;

    // Members are assigned only once everything, graph set included, has been read.
    m_graphType = graphType;
    m_curve = curve;
    m_rowCount = rowCount;
    m_rowCapacity = rowCapacity;
    m_values = std::move(values);
    return true;
}

}  // namespace vex
