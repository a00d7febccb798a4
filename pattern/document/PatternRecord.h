#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pattern/document/CFitSet.h"
#include "pattern/document/CurveRecord.h"
#include "pattern/document/PatternTable.h"
#include "shared/core/ArchiveFwd.h"

namespace goniax {

// What a .dia file stores of one document, with the values of a new document: the table, the
// curve masks, one record per curve, the fits and the model's parameters. The application's
// settings that follow them in the file belong to the application.
struct PatternRecord {
    PatternRecord();
    PatternRecord(PatternRecord&&) noexcept = default;
    PatternRecord& operator=(PatternRecord&&) noexcept = default;
    PatternRecord(const PatternRecord&) = delete;
    PatternRecord& operator=(const PatternRecord&) = delete;
    ~PatternRecord();

    // Cell (row, col) of the table; callers keep row below TABLE_ROWS and col below TABLE_STRIDE.
    float& Cell(int row, int col) {
        return m_values[static_cast<std::size_t>(row) * TABLE_STRIDE + col];
    }
    float Cell(int row, int col) const {
        return m_values[static_cast<std::size_t>(row) * TABLE_STRIDE + col];
    }

    // The stream up to the settings block. Reading stops at the first missing or unusable item
    // and leaves the record partly read; callers read into a fresh record and keep it only whole.
    void Serialize(lab::ArchiveWriter& ar) const;
    bool Serialize(lab::ArchiveReader& ar);

    int16_t m_rowCount = 0;
    int16_t m_rowCapacity = TABLE_ROWS;
    int16_t m_nCols = TABLE_STRIDE;
    std::vector<float> m_values;  // always TABLE_ROWS x TABLE_STRIDE cells
    int16_t m_acquiredMask = 0;
    int16_t m_shownMask = 0;  // curve bits; negative: polar diagram
    std::array<CurveRecord, CURVES> m_curves;
    std::string m_unitLabel = "(?)";
    std::unique_ptr<CFitSet> m_pFits;
    float m_theta3dB = 9.0f;
    float m_i0 = 1.0f;
};

}  // namespace goniax
