#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shared/core/TranslationMarker.h"
#include "shared/core/UndoStep.h"

namespace lab {

// Texts the document layer reports to the user.
inline constexpr const char* MSG_BAD_FORMAT =
    QT_TRANSLATE_NOOP("lab::DocumentBase", "Format de fichier inattendu.");
inline constexpr const char* MSG_OPEN_FAILED =
    QT_TRANSLATE_NOOP("lab::DocumentBase", "L'ouverture du document a échoué.");
inline constexpr const char* MSG_SAVE_FAILED =
    QT_TRANSLATE_NOOP("lab::DocumentBase", "L'enregistrement du document a échoué.");
inline constexpr const char* MSG_TOO_MANY_DOCUMENTS =
    QT_TRANSLATE_NOOP("lab::DocumentBase", "Trop de documents ouverts.");
inline constexpr const char* MSG_TEXT_CREATE_FAILED =
    QT_TRANSLATE_NOOP("lab::DocumentBase", "Erreur d'ouverture du fichier en mode création !");

// Outcome of a file operation: on failure, the French message to show and, when the system gave
// one, the underlying reason (for a second line).
struct FileResult {
    bool ok = true;
    std::string message;
    std::string detail;

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string message, std::string detail = {}) {
        return {false, std::move(message), std::move(detail)};
    }
    // A failure naming the file, with the reason on the line after it.
    static FileResult FileFailure(std::string message, const std::string& path,
                                  const std::string& reason) {
        return Failure(std::move(message), path + "\n" + reason);
    }
    // The message with the reason in brackets, its lines joined by ": ", for a one-line report.
    std::string OneLine() const;
};

// Writes an exported text file through a temporary file, so an old file is replaced whole or
// not at all; a failure carries MSG_TEXT_CREATE_FAILED and the reason.
FileResult WriteExportFile(const std::string& path, std::span<const uint8_t> bytes);

// What a windowed shell needs of any document: a title for its window, the file it belongs to,
// whether it holds unsaved changes, its bytes, and saving.
//
// Every change a user makes to what the file stores is recorded with RecordChange(), which marks
// the document modified and hands the step to the window's undo history; a stored measurement
// is recorded as Change::Measured, so the window writes its recovery copy at once rather than
// after a delay. A change marked with SetModifiedFlag() or NoteMeasurement() alone cannot be
// undone: the history then forgets the steps before it, which no longer apply.
class DocumentBase {
public:
    enum class Change {
        Edited,    // modified: a recovery copy is due within a while
        Measured,  // modified by a stored measurement: a recovery copy is due now
        Clean,     // saved or reverted: no recovery copy is needed
    };
    using ChangeListener = std::function<void(Change)>;
    // Receives each recorded step; an empty optional is a change made without a step.
    using StepListener = std::function<void(std::optional<UndoStep>)>;

    virtual ~DocumentBase() = default;

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(std::string title) { m_strTitle = std::move(title); }

    const std::string& GetPathName() const { return m_strPathName; }
    // Also makes the file name (without its folder) the title.
    void SetPathName(std::string path);
    // Makes path the document's file and its name, as a save under that name would; a
    // document that keeps a name of its own refreshes it too.
    virtual void RenameTo(const std::string& path) { SetPathName(path); }
    // A recovered document never saved takes back the title it had (and, where the title is
    // a number, that number).
    virtual void TakeUntitledName(const std::string& title) { SetTitle(title); }

    bool IsModified() const { return m_bModified; }
    // Tells the listener each time, even when the flag already had that value: an edit made
    // after the last recovery copy needs a copy of its own.
    void SetModifiedFlag(bool modified = true);
    // A point or a scan was just stored: marks the document modified and asks for its
    // recovery copy to be written now.
    void NoteMeasurement();
    // One listener (the window showing the document); an empty function removes it.
    void SetChangeListener(ChangeListener listener) { m_listener = std::move(listener); }

    // A change the document already holds, as the user can undo it: marks the document
    // modified (kind Edited or Measured) and hands step to the step listener.
    void RecordChange(UndoStep step, Change kind = Change::Edited);
    // Marks the document modified (kind Edited or Measured) for a change that is part of a step
    // already recorded, such as a scan's or a timed run's later points, or that left nothing to
    // take back, such as a failed acquisition: the history keeps what it has.
    void MarkWithinStep(Change kind);
    // Carries out an undo or a redo of a recorded step: what it changes is not a new change.
    void ApplyStep(const std::function<void()>& action);
    // One listener (the window's undo history); an empty function removes it.
    void SetStepListener(StepListener listener) { m_stepListener = std::move(listener); }

    // The document's file bytes, and reading them back (false: not this format).
    virtual std::vector<uint8_t> SaveBytes() const = 0;
    virtual bool LoadBytes(std::span<const uint8_t> bytes) = 0;

    // Writes the document to path; on failure the old file stays whole.
    virtual FileResult OnSaveDocument(const std::string& path) = 0;

    // The part of a path after its last '/' or '\'.
    static std::string FileNameOf(const std::string& path);

protected:
    // Reads the file at path and hands its bytes to load (false: not this format); on failure,
    // the French message, and for a file that could not be read its name and the reason.
    static FileResult ReadDocumentFile(const std::string& path,
                                       const std::function<bool(std::span<const uint8_t>)>& load);
    // Writes bytes over path through a temporary file, so a failure leaves the old file whole.
    static FileResult WriteDocumentFile(const std::string& path, std::span<const uint8_t> bytes);

private:
    // Hands the history a step, or nullopt for a change it cannot undo.
    void TellHistory(std::optional<UndoStep> step);

    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
    bool m_applyingStep = false;
    ChangeListener m_listener;
    StepListener m_stepListener;
};

// A document made by Doc::Create(app) that has read the file at path; nullptr, with the reason
// in *result, when no document may be made or the file cannot be read.
template <class Doc, class App>
std::unique_ptr<Doc> CreateFromFile(App& app, const std::string& path, FileResult* result) {
    std::unique_ptr<Doc> doc = Doc::Create(app);
    FileResult r = doc ? doc->OnOpenDocument(path)
                       : FileResult::Failure(MSG_OPEN_FAILED, MSG_TOO_MANY_DOCUMENTS);
    if (!r.ok) doc.reset();
    if (result) *result = std::move(r);
    return doc;
}

}  // namespace lab
