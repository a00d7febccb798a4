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

// Whole contents of the regular file at path, at most maxBytes of them, or nothing when it
// cannot be opened or read, or is not a regular file. Never blocks on a FIFO or a device.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path,
                                                  std::size_t maxBytes = SIZE_MAX,
                                                  ReadFailure* failure = nullptr);

// Writes bytes to path so that a failure leaves any old file whole: a temporary file in the
// target's folder (one that disappears with the process where the file system allows it),
// flushed and renamed over the target. A symbolic link is followed and its target replaced; a
// device or FIFO is written directly; an existing file keeps its mode and is refused when it is
// read-only; a file in a folder that cannot take a temporary file is rewritten in place. On
// failure returns false with the step and a French reason in *error.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);

}  // namespace lab
