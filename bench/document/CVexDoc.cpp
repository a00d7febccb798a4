#include "bench/document/CVexDoc.h"

#include <algorithm>

#include "bench/shell/CVexApp.h"
#include "shared/core/Archive.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"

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

constexpr CurveDefinition kInitialCurves[] = {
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
    const int slots = std::min<int>(app.m_maxDocs, CVexApp::kDocSlots);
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

CVexDoc::CVexDoc(CVexApp& app, int16_t slot)
    : m_docIndex(slot),
      m_values(static_cast<std::size_t>(kTableRows) * kTableCols, lab::NO_VALUE),
      m_app(&app) {
    app.m_docs[slot] = this;
    app.m_curDoc = slot;
    ++app.m_nDocs;
    m_pGraphs = std::make_unique<CGraphSet>(this, m_rowCapacity, kTableCols);
    m_pGraphs->ClearAll();
    m_pGraphs->ClearFlags(0);
    for (const CurveDefinition& d : kInitialCurves) {
        m_pGraphs->SetXColumn(d.graph, d.curve, d.xCol, d.xName);
        m_pGraphs->SetYColumn(d.graph, d.curve, d.yCol, d.yName);
    }
}

CVexDoc::~CVexDoc() {
    if (m_app->m_docs[m_docIndex] == this) {
        m_app->m_docs[m_docIndex] = nullptr;
        --m_app->m_nDocs;
    }
}

void CVexDoc::OnNewDocument() {
    SetTitle(lab::CrtFormat("%d", m_docIndex));
}

lab::FileResult CVexDoc::OnOpenDocument(const std::string& path) {
    lab::FileResult result =
        ReadDocumentFile(path, [this](std::span<const uint8_t> bytes) { return LoadBytes(bytes); });
    if (!result.ok) return result;
    ReadTemperatures(path, m_analysis);
    SetPathName(path);
    SetModifiedFlag(false);
    return lab::FileResult::Success();
}

lab::FileResult CVexDoc::OnSaveDocument(const std::string& path) {
    lab::FileResult result = WriteDocumentFile(path, SaveBytes());
    if (!result.ok) return result;
    SetPathName(path);
    SetModifiedFlag(false);
    return WriteTemperatures(path, m_analysis);
}

void CVexDoc::Serialize(lab::ArchiveWriter& ar) const {
    ar.WriteInt16(m_app->m_meterType);
    ar.WriteInt16(m_app->m_meterPort);
    ar.WriteInt16(m_app->m_channelOrder);
    ar.WriteInt16(m_app->m_averaging);
    ar.WriteInt16(m_app->m_acqInterval);
    ar.WriteInt16(m_graphType);
    ar.WriteInt16(m_curve);
    // Shapes beyond the table are never written, so every file written can be read back.
    const int16_t capacity = std::clamp<int16_t>(m_rowCapacity, 0, kTableRows);
    const int16_t rows = std::clamp<int16_t>(m_rowCount, 0, capacity);
    ar.WriteInt16(rows);
    ar.WriteInt16(capacity);
    const std::size_t cells = static_cast<std::size_t>(rows) * kTableCols;
    for (std::size_t i = 0; i < cells; ++i) ar.WriteFloat(m_values[i]);
    m_pGraphs->Serialize(ar, capacity);
}

bool CVexDoc::Serialize(lab::ArchiveReader& ar) {
    int16_t settings[5];
    for (int16_t& s : settings)
        if (!ar.ReadInt16(s)) return false;
    int16_t graphType, curve, rowCount, rowCapacity;
    if (!ar.ReadInt16(graphType) || !ar.ReadInt16(curve) || !ar.ReadInt16(rowCount) ||
        !ar.ReadInt16(rowCapacity))
        return false;
    // The table always holds kTableRows rows; a file declaring more cannot be ours.
    if (graphType < 0 || graphType >= kGraphTypes || curve < 0 || curve >= kCurves ||
        rowCapacity < 0 || rowCapacity > kTableRows || rowCount < 0 || rowCount > rowCapacity)
        return false;
    std::vector<float> values = m_values;
    const std::size_t cells = static_cast<std::size_t>(rowCount) * kTableCols;
    for (std::size_t i = 0; i < cells; ++i) {
        if (!ar.ReadFloat(values[i])) return false;
        values[i] = lab::AsCell(values[i]);
    }
    if (!m_pGraphs->Serialize(ar, rowCapacity)) return false;

    m_app->m_meterType = settings[0];
    m_app->m_meterPort = settings[1];
    m_app->m_channelOrder = settings[2];
    m_app->m_averaging = settings[3];
    m_app->m_acqInterval = settings[4];
    m_graphType = graphType;
    m_curve = curve;
    m_rowCount = rowCount;
    m_rowCapacity = rowCapacity;
    m_values = std::move(values);
    return true;
}

std::vector<uint8_t> CVexDoc::SaveBytes() const {
    lab::ArchiveWriter ar;
    Serialize(ar);
    return ar.TakeBytes();
}

bool CVexDoc::LoadBytes(std::span<const uint8_t> bytes) {
    lab::ArchiveReader ar(bytes);
    return Serialize(ar);
}

}  // namespace vex
