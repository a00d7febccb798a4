#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bench/document/BenchRecord.h"
#include "bench/document/BenchWindowState.h"
#include "bench/document/DiodeAnalysis.h"
#include "shared/core/ArchiveFwd.h"
#include "shared/core/DocumentBase.h"
#include "shared/core/DrawingState.h"

namespace vex {

class CVexApp;

// One laser diode's measurements: three (Ilaser, Vlaser, P) series and a timed series in a
// 50-row table and the graph set that says how they are drawn and fitted (the stored record),
// the window state of its view, and the drawing state the view and the plot engine share. A
// document holds a slot of the application's table for its whole life.
class CVexDoc : public lab::DocumentBase, public lab::DrawingState, public BenchRecord {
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
    // Moves to the slot the title numbers, when it is free.
    void TakeUntitledName(const std::string& title) override;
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

    CVexApp& App() const { return m_app; }

    int16_t m_docIndex = 0;
    BenchWindowState m_window;
    // m_xMin .. m_unitY come from lab::DrawingState; the stored fields from BenchRecord.
    DiodeAnalysis m_analysis;  // series temperatures in a side file, the rest window state

private:
    CVexDoc(CVexApp& app, int16_t slot);

    CVexApp& m_app;
};

}  // namespace vex
