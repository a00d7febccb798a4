#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bench/document/BenchTable.h"
#include "bench/document/CGraphSet.h"
#include "bench/document/DiodeAnalysis.h"
#include "shared/core/DocumentBase.h"
#include "shared/core/DrawingState.h"

class QWidget;

namespace lab {
class ArchiveReader;
class ArchiveWriter;
}  // namespace lab

namespace vex {

class CVexApp;
class CVexView;

// One laser diode's measurements: three (Ilaser, Vlaser, P) series and a timed series in a
// 50-row table, the graph set that says how they are drawn and fitted, and the view state the
// view and the plot engine share. A document holds a slot of the application's table for its
// whole life.
class CVexDoc : public lab::DocumentBase, public lab::DrawingState {
public:
    // Registers a new, empty document in the first free slot of app's table (and makes it
    // current); nullptr when every slot is taken.
    static std::unique_ptr<CVexDoc> Create(CVexApp& app);
    // Create, then the new-document step (title = slot number).
    static std::unique_ptr<CVexDoc> NewDocument(CVexApp& app);
    // Create, then read the file; nullptr with the French reason in *result when the table is
    // full or the file cannot be read (the slot is then free again).
    static std::unique_ptr<CVexDoc> OpenDocument(CVexApp& app, const std::string& path,
                                                 lab::FileResult* result);

    ~CVexDoc() override;
    CVexDoc(const CVexDoc&) = delete;
    CVexDoc& operator=(const CVexDoc&) = delete;

    void OnNewDocument();
    // Reads the file into this document and the application's settings; on failure both are
    // left as they were.
    lab::FileResult OnOpenDocument(const std::string& path);
    // Writes the document through a temporary file; on failure the old file stays whole. A
    // successful save clears the modified flag and makes path the document's file.
    lab::FileResult OnSaveDocument(const std::string& path) override;

    // The .ban byte stream.
    void Serialize(lab::ArchiveWriter& ar) const;
    bool Serialize(lab::ArchiveReader& ar);
    std::vector<uint8_t> SaveBytes() const override;
    bool LoadBytes(std::span<const uint8_t> bytes) override;

    // Cell (row, col) of the table; callers keep row below kTableRows and col below kTableCols.
    float& Cell(int row, int col) {
        return m_values[static_cast<std::size_t>(row) * kTableCols + col];
    }
    float Cell(int row, int col) const {
        return m_values[static_cast<std::size_t>(row) * kTableCols + col];
    }

    CVexApp& App() const { return *m_app; }

    CVexView* m_pView = nullptr;
    QWidget* m_pFrame = nullptr;
    int16_t m_docIndex = 0;
    int16_t m_frameWidth = 800;
    int16_t m_frameHeight = 577;
    int16_t m_mouseX = -1;
    int16_t m_mouseY = -1;
    int16_t m_refX = 0;
    int16_t m_refY = 0;
    float m_markX = 0.0f;
    float m_markY = 0.0f;
    float m_pageWidth = 270.0f;
    float m_pageHeight = 195.0f;
    // m_xMin .. m_unitY come from lab::DrawingState.
    int16_t m_rowCount = kTableRows;
    int16_t m_rowCapacity = kTableRows;
    std::vector<float> m_values;  // always kTableRows x kTableCols cells
    int16_t m_graphType = GRAPH_P_I;
    int16_t m_curve = 0;
    std::unique_ptr<CGraphSet> m_pGraphs;
    DiodeAnalysis m_analysis;  // series temperatures in a side file, the rest window state

private:
    CVexDoc(CVexApp& app, int16_t slot);

    CVexApp* m_app;
};

}  // namespace vex
