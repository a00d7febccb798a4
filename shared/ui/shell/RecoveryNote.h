#pragma once

// The note beside a recovery copy: which file the document belongs to (its path as bytes, so
// a name that is not UTF-8 comes back as it was), that file's stamp, and the title of a
// document never saved.
//
// A note is written before its copy, and a process can be killed between the two: so each
// note holds the description of the new copy and of the one it replaces, each tied to the
// bytes it describes by their fingerprint, and the reader takes the one of the copy it finds.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shared/core/FileStamp.h"

namespace lab {

struct RecoveryNote {
    std::string pathBytes;  // "" for a document never saved
    std::optional<FileStamp> stamp;
    std::string title;
    std::string fingerprint;  // of the copy described; "" in a note of an earlier form

    bool operator==(const RecoveryNote&) const = default;
};

// Size and hash of a copy's bytes, as text.
std::string CopyFingerprint(std::span<const uint8_t> bytes);

// The note's text: `current` first, then `previous` when there is one.
std::string RecoveryNoteText(const RecoveryNote& current,
                             const std::optional<RecoveryNote>& previous);

// The description in the note's text of the copy with that fingerprint; a note without
// fingerprints describes any copy, and where none matches the newest one is the best guess.
// Nothing for an empty note.
std::optional<RecoveryNote> FindRecoveryNote(const std::string& text,
                                             const std::string& fingerprint);

}  // namespace lab
