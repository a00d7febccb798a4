#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lab {

// Documents are a few kilobytes; a reader never needs more than this from a file, and a huge
// one (a mistaken pick) must not exhaust memory.
inline constexpr std::size_t MAX_DOCUMENT_BYTES = 16u << 20;

// Why a file could not be read.
struct ReadFailure {
    // The path names something other than a regular file (a folder, a device, a FIFO): it was
    // not read at all.
    bool notRegularFile = false;
    std::string reason;  // French
};

// Whole contents of the regular file at path, or nothing when it cannot be opened or read, is
// not a regular file, or holds more than maxBytes ("fichier trop volumineux": never its
// beginning alone). Never blocks on a FIFO or a device. A file whose rewrite in place was cut
// short gives the contents it was being given, and is finished first (FinishPendingRewrite).
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path,
                                                  std::size_t maxBytes = SIZE_MAX,
                                                  ReadFailure* failure = nullptr);

// Writes bytes to path so that a failure leaves any old file whole: a temporary file in the
// target's folder (one that disappears with the process where the file system allows it),
// flushed and renamed over the target. A symbolic link is followed and its target replaced; a
// device or FIFO is written directly; an existing file keeps its mode and is refused when it is
// read-only; a file in a folder that cannot take a temporary file is rewritten in place (see
// RewriteInPlace). Temporary files that killed processes left in the folder are removed. On
// failure returns false with the step and a French reason in *error.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);

// True when WriteFileAtomically(path) would rewrite the existing file where it stands, its
// folder taking no new file: a kill in the middle of that write can leave the file torn, so a
// caller asks the user first.
bool RewritesInPlace(const std::string& path);

// Finishes what saves of killed processes left halfway: rewrites in place are completed (see
// RewriteInPlace) and the temporary files they had named in a document's folder removed. At
// most `limit` of each per call, for a start-up that must not wait on thousands; returns how
// many were finished.
int FinishInterruptedSaves(int limit);

}  // namespace lab
