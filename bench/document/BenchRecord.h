#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/document/BenchTable.h"
#include "bench/document/CGraphSet.h"
#include "shared/core/ArchiveFwd.h"

namespace vex {

// What a .ban file stores of one document after the application's settings: the chosen graph
// and curve, the table and the graph set. The graph set reads the table through its document,
// so the document creates it.
struct BenchRecord {
    BenchRecord();
    BenchRecord(const BenchRecord&) = delete;
    BenchRecord& operator=(const BenchRecord&) = delete;
    ~BenchRecord();

    // Cell (row, col) of the table; callers keep row below TABLE_ROWS and col below TABLE_COLS.
    float& Cell(int row, int col) {
        return m_values[static_cast<std::size_t>(row) * TABLE_COLS + col];
    }
    float Cell(int row, int col) const {
        return m_values[static_cast<std::size_t>(row) * TABLE_COLS + col];
    }

    // The stream after the settings block. A reading that fails leaves the chosen graph and
    // curve and the table as they were.
    void Serialize(lab::ArchiveWriter& ar) const;
    bool Serialize(lab::ArchiveReader& ar);

    int16_t m_rowCount = TABLE_ROWS;
    int16_t m_rowCapacity = TABLE_ROWS;
    std::vector<float> m_values;  // always TABLE_ROWS x TABLE_COLS cells
    int16_t m_graphType = GRAPH_P_I;
    int16_t m_curve = 0;
    std::unique_ptr<CGraphSet> m_pGraphs;
};

}  // namespace vex
