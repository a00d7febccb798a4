#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "pattern/CFitSet.h"
#include "pattern/PatternTable.h"
#include "shared/core/DocumentBase.h"
#include "shared/core/DrawingState.h"

class QWidget;

namespace lab {
class ArchiveReader;
class ArchiveWriter;
}  // namespace lab

namespace goniax {

class CVexApp;
class CVexView;

// One radiation-pattern run: a 500-row table holding four measured curves and the cos^m model
// curve, the per-curve state of the curve operations, three regression fits and the model's
// parameters. Counted in the application's m_nDocs for its whole life.
class CVexDoc : public lab::DocumentBase, public lab::DrawingState {
public:
    // A new, empty document numbered from app.m_docCounter; nullptr when m_maxDocs are open.
    static std::unique_ptr<CVexDoc> Create(CVexApp& app);
    // Create, then read the file; nullptr with the French reason in *result when no document
    // may be opened or the file cannot be read.
    static std::unique_ptr<CVexDoc> OpenDocument(CVexApp& app, const std::string& path,
                                                 lab::FileResult* result);

    ~CVexDoc() override;
    CVexDoc(const CVexDoc&) = delete;
    CVexDoc& operator=(const CVexDoc&) = delete;

    // Reads the file into this document and the application's settings; on failure both are
    // left as they were.
    lab::FileResult OnOpenDocument(const std::string& path);
    // Writes the document through a temporary file; on failure the old file stays whole.
    lab::FileResult OnSaveDocument(const std::string& path) override;
    // Window title from m_strName: the file name without its folder, or SansNom<n>.
    void RefreshTitle();
    // The path becomes the file and the name shown.
    void RenameTo(const std::string& path) override;

    // The .dia byte stream.
    void Serialize(lab::ArchiveWriter& ar) const;
    bool Serialize(lab::ArchiveReader& ar);
    std::vector<uint8_t> SaveBytes() const override;
    bool LoadBytes(std::span<const uint8_t> bytes) override;

    // Cell (row, col) of the table; callers keep row below kTableRows and col below kTableStride.
    float& Cell(int row, int col) {
        return m_values[static_cast<std::size_t>(row) * kTableStride + col];
    }
    float Cell(int row, int col) const {
        return m_values[static_cast<std::size_t>(row) * kTableStride + col];
    }

    CVexApp* m_pApp;
    CVexView* m_pView = nullptr;
    QWidget* m_pFrame = nullptr;
    int16_t m_docNumber = 0;
    std::string m_strName;
    int16_t m_frameWidth = 800;
    int16_t m_frameHeight = 557;
    int16_t m_mouseX = -1;
    int16_t m_mouseY = -1;
    int16_t m_refX = 0;
    int16_t m_refY = 0;
    float m_markX = 0.0f;
    float m_markY = 0.0f;
    float m_pageWidth = 280.0f;
    float m_pageHeight = 195.0f;
    // m_xMin .. m_unitY come from lab::DrawingState (set to this document's page in the
    // constructor).
    int16_t m_rowCount = 0;
    int16_t m_rowCapacity = kTableRows;
    int16_t m_nCols = kTableStride;
    std::vector<float> m_values;  // always kTableRows x kTableStride cells
    int16_t m_acquiredMask = 0;
    int16_t m_shownMask = 0;  // curve bits; negative: polar diagram
    float m_offset[kCurves];
    float m_shift[kCurves];
    float m_normFactor[kCurves];
    int32_t m_doRetitle[kCurves];
    int32_t m_doInvert[kCurves];
    int32_t m_doShift[kCurves];
    int32_t m_doOffset[kCurves];
    int32_t m_doNormalise[kCurves];
    std::string m_unitLabel = "(?)";
    std::string m_curveTitle[kCurves];
    std::unique_ptr<CFitSet> m_pFits;
    float m_theta3dB = 9.0f;
    float m_i0 = 1.0f;

private:
    // registered: counts in app (a real document) or not (a reading buffer).
    CVexDoc(CVexApp& app, bool registered);
    void TakeSavedFields(CVexDoc& from);

    bool m_registered;
};

}  // namespace goniax
