#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lab {

// Documents are a few kilobytes; a reader never needs more than this from a file, and an
// endless or huge one (a device, a mistaken pick) must not exhaust memory.
inline constexpr std::size_t MAX_DOCUMENT_BYTES = 16u << 20;

// Whole file contents, at most maxBytes of them, or nothing when the file cannot be opened or
// read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path,
                                                  std::size_t maxBytes = SIZE_MAX);

// Writes a temporary file in the target's folder, flushes it and renames it over the target, so
// a failed write leaves any old file whole. On failure returns false with a reason in *error.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);

}  // namespace lab
