/*
 * Creates pattern documents and turns them into the .dia byte stream and back. Files and in-memory
 * bytes both pass through the two Serialize methods, which must name the same fields in the same
 * order. Reading fills a separate staging document first, and TakeSavedFields moves its contents
 * over once the whole stream has been read. The stream also carries the application's instrument
 * settings, so loading a document changes them for the whole program. Registered documents count
 * towards the application's limit, while the staging one does not.
 */
#include "pattern/CVexDoc.h"

#include <algorithm>

#include "pattern/CVexApp.h"
#include "pattern/ShortFields.h"
#include "shared/core/Archive.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"

namespace goniax {
namespace {

// Holds the application's part of the stream until everything has been read, so a truncated file
// cannot change half of the settings.
struct Settings {
    int16_t meterPort, meterType;
    float axisSpeed;
    int16_t adChannel, adAvgCount, adAvgIndex, adBipolar, detector;
    float scanHalfAngle;
    int16_t scanPoints;
};

// The order is that of the last ten writes in Serialize. Reading stops at the first failure and
// leaves the later fields unset, so s may be used only after a true result.
bool ReadSettings(lab::ArchiveReader& ar, Settings& s) {
    return ar.ReadInt16(s.meterPort) && ar.ReadInt16(s.meterType) && ar.ReadFloat(s.axisSpeed) &&
           ar.ReadInt16(s.adChannel) && ar.ReadInt16(s.adAvgCount) && ar.ReadInt16(s.adAvgIndex) &&
           ar.ReadInt16(s.adBipolar) && ar.ReadInt16(s.detector) && ar.ReadFloat(s.scanHalfAngle) &&
           ar.ReadInt16(s.scanPoints);
}

}  // namespace

std::unique_ptr<CVexDoc> CVexDoc::Create(CVexApp& app) {
    if (!app.CanOpenDocument()) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<CVexDoc>(new CVexDoc(app, true));
}

std::unique_ptr<CVexDoc> CVexDoc::OpenDocument(CVexApp& app, const std::string& path,
                                               lab::FileResult* result) {
    return lab::CreateFromFile<CVexDoc>(app, path, result);
}

// A registered document takes the next number and a place in the count. A staging one keeps number
// 0 and is named SansNom0, a name that TakeSavedFields does not copy.
CVexDoc::CVexDoc(CVexApp& app, bool registered)
    : m_pApp(&app),
      m_values(static_cast<std::size_t>(kTableRows) * kTableStride, lab::NO_VALUE),
      m_pFits(std::make_unique<CFitSet>()),
      m_registered(registered) {
    if (registered) {
        m_docNumber = app.m_docCounter++;
        ++app.m_nDocs;
    }
    m_strName = lab::CrtFormat("SansNom%d", m_docNumber);
    m_xMin = -140.0f;
    m_xMax = 140.0f;
    for (int k = 0; k < kCurves; ++k) {
        m_offset[k] = 0.0f;
        m_shift[k] = 45.0f;
        m_normFactor[k] = lab::NO_VALUE;
        m_doRetitle[k] = m_doInvert[k] = m_doShift[k] = m_doOffset[k] = m_doNormalise[k] = 0;
        m_curveTitle[k] = lab::CrtFormat("[%d] ", k + 1);
    }
    // The last curve is the model, so its formula replaces the plain number given by the loop.
    m_curveTitle[kCurves - 1] = "[5] I=I0.cos...";
    SetTitle(m_strName);
}

CVexDoc::~CVexDoc() {
    // Mirrors the constructor: a staging document never raised the count, so lowering it here
    // would let too many documents open.
    if (m_registered) --m_pApp->m_nDocs;
}

void CVexDoc::RefreshTitle() {
    // The path serves only when there is no name yet. A path held in m_strName is cut to its file
    // name just below.
    if (!GetPathName().empty() && m_strName.empty()) m_strName = GetPathName();
    m_strName = FileNameOf(m_strName);
    SetTitle(m_strName);
}

void CVexDoc::RenameTo(const std::string& path) {
    SetPathName(path);
    m_strName = path;
    RefreshTitle();
}

lab::FileResult CVexDoc::OnOpenDocument(const std::string& path) {
    lab::FileResult result =
        ReadDocumentFile(path, [this](std::span<const uint8_t> bytes) { return LoadBytes(bytes); });
    // The path and name change only after a successful read, so a failed one leaves the title
    // matching the old contents.
    if (!result.ok) return result;
    SetPathName(path);
    m_strName = path;
    RefreshTitle();
    return lab::FileResult::Success();
}

lab::FileResult CVexDoc::OnSaveDocument(const std::string& path) {
    // SaveBytes finishes the whole stream in memory before the file is touched.
    lab::FileResult result = WriteDocumentFile(path, SaveBytes());
    if (!result.ok) return result;
    SetPathName(path);
    m_strName = path;
    RefreshTitle();
    return lab::FileResult::Success();
}

void CVexDoc::Serialize(lab::ArchiveWriter& ar) const {
    // Shapes beyond the table are never written, so every file written can be read back. A
    // table that grew past the rows it was read with (a paste of a longer curve) is written up
    // to the rows in use, so no pasted point is lost.
    const int16_t rows = std::clamp<int16_t>(m_rowCount, 0, kTableRows);
    // With 120 rows in use and a capacity of 100, 120 rows are written.
    const int16_t capacity = std::max(std::clamp<int16_t>(m_rowCapacity, 0, kTableRows), rows);
    const int16_t cols = std::clamp<int16_t>(m_nCols, 0, kTableStride);
    // This mask goes out twice, here and again after the fits. The reader expects both, so neither
    // can be dropped without breaking the format.
    ar.WriteInt16(m_shownMask);
    ar.WriteInt16(rows);
    ar.WriteInt16(capacity);
    ar.WriteInt16(cols);
    for (int r = 0; r < capacity; ++r)
        for (int c = 0; c < cols; ++c) ar.WriteFloat(Cell(r, c));
    m_pFits->Serialize(ar);
    ar.WriteInt16(m_shownMask);
    ar.WriteInt16(m_acquiredMask);
    for (int k = 0; k < kCurves; ++k) {
        ar.WriteFloat(m_offset[k]);
        ar.WriteFloat(m_shift[k]);
        ar.WriteString(m_curveTitle[k]);
        ar.WriteFloat(m_normFactor[k]);
        WriteShort(ar, m_doRetitle[k]);
        WriteShort(ar, m_doInvert[k]);
        WriteShort(ar, m_doShift[k]);
        WriteShort(ar, m_doOffset[k]);
        WriteShort(ar, m_doNormalise[k]);
    }
    ar.WriteString(m_unitLabel);
    ar.WriteFloat(m_theta3dB);
    ar.WriteFloat(m_i0);
    const CVexApp& app = *m_pApp;
    ar.WriteInt16(app.m_meterPort);
    ar.WriteInt16(app.m_meterType);
    ar.WriteFloat(app.m_axisSpeed);
    ar.WriteInt16(app.m_adChannel);
    ar.WriteInt16(app.m_adAvgCount);
    ar.WriteInt16(app.m_adAvgIndex);
    ar.WriteInt16(app.m_adBipolar);
    ar.WriteInt16(app.m_detector);
    ar.WriteFloat(app.m_scanHalfAngle);
    ar.WriteInt16(app.m_scanPoints);
}

bool CVexDoc::Serialize(lab::ArchiveReader& ar) {
    // Unregistered, so a load works even when the document limit is reached, and an early return
    // simply discards what was read.
    CVexDoc staged(*m_pApp, false);
    if (!ar.ReadInt16(staged.m_shownMask) || !ar.ReadInt16(staged.m_rowCount) ||
        !ar.ReadInt16(staged.m_rowCapacity) || !ar.ReadInt16(staged.m_nCols))
        return false;
    // The table holds kTableRows rows of kTableStride cells; larger declared shapes cannot be
    // ours, and the row count bounds every later scan of the table. A row count above the rows
    // stored is accepted: the rows beyond them stay empty.
    if (staged.m_rowCapacity < 0 || staged.m_rowCapacity > kTableRows || staged.m_nCols < 0 ||
        staged.m_nCols > kTableStride || staged.m_rowCount < 0 || staged.m_rowCount > kTableRows)
        return false;
    // The constructor filled the table with NO_VALUE, so cells that the file does not hold stay
    // empty: a capacity of 100 leaves rows 100 to 499 without values.
    for (int r = 0; r < staged.m_rowCapacity; ++r)
        for (int c = 0; c < staged.m_nCols; ++c) {
            float& cell = staged.Cell(r, c);
            if (!ar.ReadFloat(cell)) return false;
            cell = lab::AsCell(cell);
        }
    if (!staged.m_pFits->Serialize(ar)) return false;
    // The second copy of the shown mask replaces the one read at the head.
    if (!ar.ReadInt16(staged.m_shownMask) || !ar.ReadInt16(staged.m_acquiredMask)) return false;
    for (int k = 0; k < kCurves; ++k) {
        if (!ar.ReadFloat(staged.m_offset[k]) || !ar.ReadFloat(staged.m_shift[k]) ||
            !ar.ReadString(staged.m_curveTitle[k]) || !ar.ReadFloat(staged.m_normFactor[k]) ||
            !ReadShort(ar, staged.m_doRetitle[k]) || !ReadShort(ar, staged.m_doInvert[k]) ||
            !ReadShort(ar, staged.m_doShift[k]) || !ReadShort(ar, staged.m_doOffset[k]) ||
            !ReadShort(ar, staged.m_doNormalise[k]))
            return false;
    }
    Settings s;
    if (!ar.ReadString(staged.m_unitLabel) || !ar.ReadFloat(staged.m_theta3dB) ||
        !ar.ReadFloat(staged.m_i0) || !ReadSettings(ar, s))
        return false;

    // Nothing from here on can refuse the data, so the document and the settings change together
    // or not at all.
    TakeSavedFields(staged);
    CVexApp& app = *m_pApp;
    app.m_meterPort = s.meterPort;
    app.m_meterType = s.meterType;
    app.m_axisSpeed = s.axisSpeed;
    app.m_adChannel = s.adChannel;
    app.m_adAvgCount = s.adAvgCount;
    app.m_adAvgIndex = s.adAvgIndex;
    app.m_adBipolar = s.adBipolar;
    app.m_detector = s.detector;
    app.m_scanHalfAngle = s.scanHalfAngle;
    app.m_scanPoints = s.scanPoints;
    return true;
}

// Moves only what the stream holds. The number, name, view, frame and mouse state stay with this
// document. A field added to the two Serialize methods must be added here too, or its loaded value
// is lost with the staging document.
void CVexDoc::TakeSavedFields(CVexDoc& from) {
    m_shownMask = from.m_shownMask;
    m_rowCount = from.m_rowCount;
    m_rowCapacity = from.m_rowCapacity;
    m_nCols = from.m_nCols;
    // After the swaps the old table and fits belong to the staging document and are freed with it.
    // Pointers or references into them taken before a load must not be used afterwards.
    m_values.swap(from.m_values);
    m_pFits.swap(from.m_pFits);
    m_acquiredMask = from.m_acquiredMask;
    for (int k = 0; k < kCurves; ++k) {
        m_offset[k] = from.m_offset[k];
        m_shift[k] = from.m_shift[k];
        m_curveTitle[k].swap(from.m_curveTitle[k]);
        m_normFactor[k] = from.m_normFactor[k];
        m_doRetitle[k] = from.m_doRetitle[k];
        m_doInvert[k] = from.m_doInvert[k];
        m_doShift[k] = from.m_doShift[k];
        m_doOffset[k] = from.m_doOffset[k];
        m_doNormalise[k] = from.m_doNormalise[k];
    }
    m_unitLabel.swap(from.m_unitLabel);
    m_theta3dB = from.m_theta3dB;
    m_i0 = from.m_i0;
}

std::vector<uint8_t> CVexDoc::SaveBytes() const {
    lab::ArchiveWriter ar;
    Serialize(ar);
    return ar.TakeBytes();
}

// A false result leaves the document as it was, so callers may go on using it.
bool CVexDoc::LoadBytes(std::span<const uint8_t> bytes) {
    lab::ArchiveReader ar(bytes);
    return Serialize(ar);
}

}  // namespace goniax
