#include "shared/ui/shell/RecoveryNote.h"

#include <cstdio>

namespace lab {
namespace {

// Marks the first line of each description in the current form; a note of the earlier form
// starts with its path, which never starts with this.
constexpr char ENTRY_MARK = '=';
constexpr std::size_t ENTRY_LINES = 4;

// Keeps a line a line whatever bytes the text holds.
std::string Escape(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 'n' ? '\n' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void AppendEntry(std::string& text, const RecoveryNote& note) {
    text += ENTRY_MARK + note.fingerprint + '\n';
    text += Escape(note.pathBytes) + '\n';
    text += (note.stamp ? note.stamp->ToText() : std::string()) + '\n';
    text += Escape(note.title) + '\n';
}

}  // namespace

std::string CopyFingerprint(std::span<const uint8_t> bytes) {
    // FNV-1a: enough to tell two versions of one document apart.
    uint64_t hash = 14695981039346656037ull;
    for (const uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    char text[48];
    std::snprintf(text, sizeof text, "%zu-%016llx", bytes.size(),
                  static_cast<unsigned long long>(hash));
    return text;
}

std::string RecoveryNoteText(const RecoveryNote& current,
                             const std::optional<RecoveryNote>& previous) {
    std::string text;
    AppendEntry(text, current);
    if (previous) AppendEntry(text, *previous);
    return text;
}

std::optional<RecoveryNote> FindRecoveryNote(const std::string& text,
                                             const std::string& fingerprint) {
    const std::vector<std::string> lines = LinesOf(text);
    if (lines.empty()) return std::nullopt;
    if (lines[0].empty() || lines[0][0] != ENTRY_MARK) {
        // The earlier form: the path as UTF-8 text, then the stamp.
        RecoveryNote note;
        note.pathBytes = lines[0];
        if (lines.size() > 1) note.stamp = FileStamp::FromText(lines[1]);
        return note;
    }
    std::optional<RecoveryNote> newest;
    for (std::size_t i = 0; i + ENTRY_LINES <= lines.size(); i += ENTRY_LINES) {
        if (lines[i].empty() || lines[i][0] != ENTRY_MARK) break;
        RecoveryNote note;
        note.fingerprint = lines[i].substr(1);
        note.pathBytes = Unescape(lines[i + 1]);
        note.stamp = FileStamp::FromText(lines[i + 2]);
        note.title = Unescape(lines[i + 3]);
        if (note.fingerprint == fingerprint) return note;
        if (!newest) newest = std::move(note);
    }
    return newest;
}

}  // namespace lab
