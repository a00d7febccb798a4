/*
 * Creates, names, loads and saves a pattern document, and keeps the application's count of open
 * documents. A .dia stream is the pattern record followed by ten application settings, so opening
 * a file also replaces settings shared by the whole application. Opening and saving first do the
 * file work and take the new path and title only on success.
 */
#include "pattern/document/CVexDoc.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "pattern/shell/CVexApp.h"
#include "shared/core/Archive.h"
#include "shared/core/CrtFormat.h"

namespace goniax {
namespace {

// Holding place for the settings of a file until the whole stream has been read.
struct Settings {
    int16_t meterPort, meterType;
    float axisSpeed;
    int16_t adChannel, adAvgCount, adAvgIndex, adBipolar, detector;
    float scanHalfAngle;
    int16_t scanPoints;
};

// The && chain reads strictly left to right and stops at the first failure. Its order must stay
// that of the writing Serialize, where the average count comes before the average index.
bool ReadSettings(lab::ArchiveReader& ar, Settings& s) {
    return ar.ReadInt16(s.meterPort) && ar.ReadInt16(s.meterType) && ar.ReadFloat(s.axisSpeed) &&
           ar.ReadInt16(s.adChannel) && ar.ReadInt16(s.adAvgCount) && ar.ReadInt16(s.adAvgIndex) &&
           ar.ReadInt16(s.adBipolar) && ar.ReadInt16(s.detector) && ar.ReadFloat(s.scanHalfAngle) &&
           ar.ReadInt16(s.scanPoints);
}

}  // namespace

std::unique_ptr<CVexDoc> CVexDoc::Create(CVexApp& app) {
    // The limit is tested before construction, because the constructor already counts the
    // document.
    if (!app.CanOpenDocument()) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<CVexDoc>(new CVexDoc(app));
}

std::unique_ptr<CVexDoc> CVexDoc::OpenDocument(CVexApp& app, const std::string& path,
                                               lab::FileResult* result) {
    return lab::CreateFromFile<CVexDoc>(app, path, result);
}

// The document takes the current counter value and leaves the next one for its successor: a
// counter of 3 gives SansNom3 and becomes 4.
CVexDoc::CVexDoc(CVexApp& app) : m_app(app), m_docNumber(app.m_docCounter++) {
    ++app.m_nDocs;
    m_strName = lab::CrtFormat("SansNom%d", m_docNumber);
    m_xMin = -140.0f;
    m_xMax = 140.0f;
    SetTitle(m_strName);
}

CVexDoc::~CVexDoc() {
    // Balances the increment in the constructor; without it, closed documents would still count as
    // open.
    --m_app.m_nDocs;
}

void CVexDoc::RefreshTitle() {
    // The path serves only when no name is set; an existing name wins and is merely cut down to
    // its file name.
    if (!GetPathName().empty() && m_strName.empty()) m_strName = GetPathName();
    m_strName = FileNameOf(m_strName);
    SetTitle(m_strName);
}

void CVexDoc::TakeUntitledName(const std::string& title) {
    int number = 0;
    // The upper bound is strict so that number + 1 still fits in int16_t. A title that does not
    // match keeps the old number but is still shown as the name.
    if (std::sscanf(title.c_str(), "SansNom%d", &number) == 1 && number >= 0 &&
        number < INT16_MAX) {
        m_docNumber = static_cast<int16_t>(number);
        // The counter only moves up: SansNom7 raises a counter of 2 to 8 but leaves a counter of
        // 12 alone, so numbers already given out do not come back.
        m_app.m_docCounter = std::max<int16_t>(m_app.m_docCounter, m_docNumber + 1);
    }
    m_strName = title;
    RefreshTitle();
}

void CVexDoc::RenameTo(const std::string& path) {
    SetPathName(path);
    m_strName = path;
    RefreshTitle();
}

lab::FileResult CVexDoc::OnOpenDocument(const std::string& path) {
    lab::FileResult result =
        ReadDocumentFile(path, [this](std::span<const uint8_t> bytes) { return LoadBytes(bytes); });
    if (!result.ok) return result;
    RenameTo(path);
    return lab::FileResult::Success();
}

lab::FileResult CVexDoc::OnSaveDocument(const std::string& path) {
    lab::FileResult result = WriteDocumentFile(path, SaveBytes());
    if (!result.ok) return result;
    RenameTo(path);
    return lab::FileResult::Success();
}

void CVexDoc::Serialize(lab::ArchiveWriter& ar) const {
    PatternRecord::Serialize(ar);
    const CVexApp& app = m_app;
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
    // Read into a fresh record, so a file that fails part-way leaves the document and the
    // settings as they were.
    PatternRecord staged;
    Settings s;
    // The record comes first in the stream, so the settings can be read only after it. Nothing
    // live has changed when either read fails.
    if (!staged.Serialize(ar) || !ReadSettings(ar, s)) return false;

    // Only the PatternRecord base is assigned; the name, number, window state and application
    // reference of this document stay.
    static_cast<PatternRecord&>(*this) = std::move(staged);
    CVexApp& app = m_app;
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

std::vector<uint8_t> CVexDoc::SaveBytes() const {
    return lab::ArchiveBytes(*this);
}

bool CVexDoc::LoadBytes(std::span<const uint8_t> bytes) {
    return lab::ReadArchiveBytes(*this, bytes);
}

}  // namespace goniax
