/*
 * Reports document changes to two listeners, one for the modified state and one for undo steps,
 * and turns file outcomes into results with a message. For a change, the step listener is called
 * first, then the modified flag is set and the change listener runs. During an undo or redo the
 * step listener stays silent, while the modified mark still goes out.
 */
#include "shared/core/DocumentBase.h"

#include "shared/core/FileIO.h"

namespace lab {

void DocumentBase::SetPathName(std::string path) {
    m_strPathName = std::move(path);
    m_strTitle = FileNameOf(m_strPathName);
}

void DocumentBase::SetModifiedFlag(bool modified) {
    if (modified) {
        TellHistory(std::nullopt);
        MarkWithinStep(Change::Edited);
        return;
    }
    // Going clean tells the history nothing, so its steps outlive a save.
    m_bModified = false;
    if (m_listener) m_listener(Change::Clean);
}

void DocumentBase::NoteMeasurement() {
    TellHistory(std::nullopt);
    MarkWithinStep(Change::Measured);
}

void DocumentBase::RecordChange(UndoStep step, Change kind) {
    TellHistory(std::move(step));
    MarkWithinStep(kind);
}

void DocumentBase::MarkWithinStep(Change kind) {
    m_bModified = true;
    // Clean would contradict the flag just set, so it is passed on as Edited.
    if (m_listener) m_listener(kind == Change::Clean ? Change::Edited : kind);
}

void DocumentBase::TellHistory(std::optional<UndoStep> step) {
    // What an undo or a redo changes is the step itself, not a new change.
    if (m_stepListener && !m_applyingStep) m_stepListener(std::move(step));
}

void DocumentBase::ApplyStep(const std::function<void()>& action) {
    struct Guard {
        bool& flag;
        // Restoring the earlier value, not false, keeps an outer ApplyStep in force after a nested
        // one, and the destructor does so even if action throws.
        bool was;
        ~Guard() { flag = was; }
    } guard{m_applyingStep, m_applyingStep};
    m_applyingStep = true;
    action();
}

std::string DocumentBase::FileNameOf(const std::string& path) {
    // Without a separator the whole path is the name; a path ending in one gives an empty name.
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

FileResult DocumentBase::ReadDocumentFile(
    const std::string& path, const std::function<bool(std::span<const uint8_t>)>& load) {
    ReadFailure failure;
    const auto bytes = ReadWholeFile(path, MAX_DOCUMENT_BYTES, &failure);
    if (!bytes)
        return FileResult::FileFailure(failure.notRegularFile ? MSG_BAD_FORMAT : MSG_OPEN_FAILED,
                                       path, failure.reason);
    if (!load(*bytes)) return FileResult::Failure(MSG_BAD_FORMAT);
    return FileResult::Success();
}

std::string FileResult::OneLine() const {
    if (detail.empty()) return message;
    // Works on a copy, so detail keeps its lines: "a\nb" is shown as "(a: b)" after the message.
    std::string joined = detail;
    for (std::size_t at = joined.find('\n'); at != std::string::npos; at = joined.find('\n', at))
        joined.replace(at, 1, ": ");
    return message + " (" + joined + ")";
}

FileResult WriteExportFile(const std::string& path, std::span<const uint8_t> bytes) {
    std::string error;
    if (!WriteFileAtomically(path, bytes, &error))
        return FileResult::Failure(MSG_TEXT_CREATE_FAILED, error);
    return FileResult::Success();
}

FileResult DocumentBase::WriteDocumentFile(const std::string& path,
                                           std::span<const uint8_t> bytes) {
    std::string error;
    if (!WriteFileAtomically(path, bytes, &error))
        return FileResult::Failure(MSG_SAVE_FAILED, error);
    return FileResult::Success();
}

}  // namespace lab
