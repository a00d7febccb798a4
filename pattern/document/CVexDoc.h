#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "pattern/document/PatternRecord.h"
#include "pattern/document/PatternWindowState.h"
#include "shared/core/ArchiveFwd.h"
#include "shared/core/DocumentBase.h"
#include "shared/core/DrawingState.h"

namespace goniax {

class CVexApp;

// One radiation-pattern run: a 500-row table holding four measured curves and the cos^m model
// curve, the per-curve state of the curve operations, three regression fits and the model's
// parameters. Counted in the application's m_nDocs for its whole life.
class CVexDoc : public lab::DocumentBase, public lab::DrawingState, public PatternRecord {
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
    // "SansNom<n>" again; later documents are numbered after it.
    void TakeUntitledName(const std::string& title) override;

    // The .dia byte stream.
    void Serialize(lab::ArchiveWriter& ar) const;
    bool Serialize(lab::ArchiveReader& ar);
    std::vector<uint8_t> SaveBytes() const override;
    bool LoadBytes(std::span<const uint8_t> bytes) override;

    CVexApp& m_app;
    int16_t m_docNumber = 0;
    std::string m_strName;
    PatternWindowState m_window;
    // m_xMin .. m_unitY come from lab::DrawingState (set to this document's page in the
    // constructor); the stored fields from PatternRecord.

private:
    explicit CVexDoc(CVexApp& app);
};

}  // namespace goniax
