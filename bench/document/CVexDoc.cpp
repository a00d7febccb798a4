/*
 * Ties a bench document to its slot in the application's table and moves its content between
 * memory and disk. Create finds a free slot, the constructor claims it and the destructor gives it
 * back, so the application object must outlive its documents. The byte stream puts five
 * application settings before the stored record, which means that opening a file also changes
 * settings held outside the document. Temperatures travel separately in a side file, handled after
 * the main one.
 */
#include "bench/document/CVexDoc.h"

#include <algorithm>
#include <cstdio>

#include "bench/shell/CVexApp.h"
#include "shared/core/Archive.h"
#include "shared/core/CrtFormat.h"

namespace vex {
namespace {

struct CurveDefinition {
    int16_t graph;
    int16_t curve;
    uint8_t xCol;
    const char* xName;
    uint8_t yCol;
    const char* yName;
};

// Graph and curve pairs not listed here keep the NO_COLUMN given by the CGraphSet constructor and
// stay undefined.
constexpr CurveDefinition INITIAL_CURVES[] = {
    {GRAPH_P_I, 0, COL_ILASER1, "Ilaser(mA)", COL_P1, "P(mW)"},
    {GRAPH_P_I, 1, COL_ILASER2, "Ilaser(mA)", COL_P2, "P(mW)"},
    {GRAPH_P_I, 2, COL_ILASER3, "Ilaser(mA)", COL_P3, "P(mW)"},
    {GRAPH_P_V, 0, COL_VLASER1, "Vlaser(V)", COL_P1, "P(mW)"},
    {GRAPH_P_V, 1, COL_VLASER2, "Vlaser(V)", COL_P2, "P(mW)"},
    {GRAPH_P_V, 2, COL_VLASER3, "Vlaser(V)", COL_P3, "P(mW)"},
    {GRAPH_V_I, 0, COL_ILASER1, "Ilaser(mA)", COL_VLASER1, "Vlaser(V)"},
    {GRAPH_V_I, 1, COL_ILASER2, "Ilaser(mA)", COL_VLASER2, "Vlaser(V)"},
    {GRAPH_V_I, 2, COL_ILASER3, "Ilaser(mA)", COL_VLASER3, "Vlaser(V)"},
    {GRAPH_P_T, 0, COL_T, "t(s)", COL_P_T, "P(mW)"},
    {GRAPH_I_T, 0, COL_T, "t(s)", COL_ILASER_T, "Ilaser(mA)"},
};

}  // namespace

std::unique_ptr<CVexDoc> CVexDoc::Create(CVexApp& app) {
    const int slots = std::min<int>(app.m_maxDocs, CVexApp::DOC_SLOTS);
    // Plain new is used because make_unique cannot reach the private constructor.
    for (int slot = 0; slot < slots; ++slot)
        if (!app.m_docs[slot])
            return std::unique_ptr<CVexDoc>(new CVexDoc(app, static_cast<int16_t>(slot)));
    return nullptr;
}

std::unique_ptr<CVexDoc> CVexDoc::NewDocument(CVexApp& app) {
    auto doc = Create(app);
    if (doc) doc->OnNewDocument();
    return doc;
}

std::unique_ptr<CVexDoc> CVexDoc::OpenDocument(CVexApp& app, const std::string& path,
                                               lab::FileResult* result) {
    return lab::CreateFromFile<CVexDoc>(app, path, result);
}

// BenchRecord is a base class and therefore already built, so the graph set can take this pointer
// and empty the table through it.
CVexDoc::CVexDoc(CVexApp& app, int16_t slot) : m_docIndex(slot), m_app(app) {
    app.m_docs[slot] = this;
    app.m_curDoc = slot;
    ++app.m_nDocs;
    m_pGraphs = std::make_unique<CGraphSet>(this, m_rowCapacity, TABLE_COLS);
    m_pGraphs->ClearAll();
    m_pGraphs->ClearFlags(0);
    for (const CurveDefinition& d : INITIAL_CURVES) {
        m_pGraphs->SetXColumn(d.graph, d.curve, d.xCol, d.xName);
        m_pGraphs->SetYColumn(d.graph, d.curve, d.yCol, d.yName);
    }
}

CVexDoc::~CVexDoc() {
    // If the slot holds another document, both the slot and the count are left alone.
    if (m_app.m_docs[m_docIndex] == this) {
        m_app.m_docs[m_docIndex] = nullptr;
        --m_app.m_nDocs;
    }
}

void CVexDoc::OnNewDocument() {
    SetTitle(lab::CrtFormat("%d", m_docIndex));
}

void CVexDoc::TakeUntitledName(const std::string& title) {
    int slot = -1;
    char rest = 0;
    const int slots = std::min<int>(m_app.m_maxDocs, CVexApp::DOC_SLOTS);
    // The scan returns 1 only when nothing follows the number: "3" passes, "3a" gives 2 and "doc"
    // gives 0. The document's own number also ends here, since its slot is occupied by itself.
    if (std::sscanf(title.c_str(), "%d%c", &slot, &rest) != 1 || slot < 0 || slot >= slots ||
        m_app.m_docs[slot])
        return;
    // The old slot must be emptied while m_docIndex still names it. The count stays the same, as
    // the document only moves.
    m_app.m_docs[m_docIndex] = nullptr;
    m_docIndex = static_cast<int16_t>(slot);
    m_app.m_docs[slot] = this;
    m_app.m_curDoc = m_docIndex;
    OnNewDocument();
}

lab::FileResult CVexDoc::OnOpenDocument(const std::string& path) {
    lab::FileResult result =
        ReadDocumentFile(path, [this](std::span<const uint8_t> bytes) { return LoadBytes(bytes); });
    // Leaving before the side file is read keeps the present temperatures when loading fails.
    if (!result.ok) return result;
    ReadTemperatures(path, m_analysis);
    SetPathName(path);
    SetModifiedFlag(false);
    return lab::FileResult::Success();
}

lab::FileResult CVexDoc::OnSaveDocument(const std::string& path) {
    lab::FileResult result = WriteDocumentFile(path, SaveBytes());
    // A failed write returns before the path is taken over and the modified flag cleared.
    if (!result.ok) return result;
    SetPathName(path);
    SetModifiedFlag(false);
    return WriteTemperatures(path, m_analysis);
}

void CVexDoc::Serialize(lab::ArchiveWriter& ar) const {
    ar.WriteInt16(m_app.m_meterType);
    ar.WriteInt16(m_app.m_meterPort);
    ar.WriteInt16(m_app.m_channelOrder);
    ar.WriteInt16(m_app.m_averaging);
    ar.WriteInt16(m_app.m_acqInterval);
    BenchRecord::Serialize(ar);
}

bool CVexDoc::Serialize(lab::ArchiveReader& ar) {
    // The settings wait in a local array until the record has loaded, so a truncated file cannot
    // alter the application. Their order must match the writer's.
    int16_t settings[5];
    for (int16_t& s : settings)
        if (!ar.ReadInt16(s)) return false;
    if (!BenchRecord::Serialize(ar)) return false;

    m_app.m_meterType = settings[0];
    m_app.m_meterPort = settings[1];
    m_app.m_channelOrder = settings[2];
    m_app.m_averaging = settings[3];
    m_app.m_acqInterval = settings[4];
    return true;
}

std::vector<uint8_t> CVexDoc::SaveBytes() const {
    return lab::ArchiveBytes(*this);
}

bool CVexDoc::LoadBytes(std::span<const uint8_t> bytes) {
    return lab::ReadArchiveBytes(*this, bytes);
}

}  // namespace vex
