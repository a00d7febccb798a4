#pragma once

#include <string>

namespace lab {

// Texts the document layer reports to the user.
inline constexpr const char* kMsgBadFormat = "Format de fichier inattendu.";
inline constexpr const char* kMsgOpenFailed = "L'ouverture du document a échoué.";
inline constexpr const char* kMsgSaveFailed = "L'enregistrement du document a échoué.";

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
    // The message with the reason in brackets, for a one-line report.
    std::string OneLine() const { return detail.empty() ? message : message + " (" + detail + ")"; }
};

// What a windowed shell needs of any document: a title for its window, the file it belongs to,
// whether it holds unsaved changes, and saving.
class DocumentBase {
public:
    virtual ~DocumentBase() = default;

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(std::string title) { m_strTitle = std::move(title); }

    const std::string& GetPathName() const { return m_strPathName; }
    // Also makes the file name (without its folder) the title.
    void SetPathName(std::string path);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // Writes the document to path; on failure the old file stays whole.
    virtual FileResult OnSaveDocument(const std::string& path) = 0;

    // The part of a path after its last '/' or '\'.
    static std::string FileNameOf(const std::string& path);

private:
    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
};

}  // namespace lab
