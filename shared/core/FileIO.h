#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lab {

// Whole file contents, or nothing when the file cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

// Writes a temporary file in the target's folder, flushes it and renames it over the target, so
// a failed write leaves any old file whole. On failure returns false with a reason in *error.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);

}  // namespace lab
