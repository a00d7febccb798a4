#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace lab {

// Rewrites the existing regular file at target where it stands, for a folder that takes no new
// file. The room for the new contents is reserved before the first byte changes, so a full
// disk or a file size limit refuses the save with the old contents whole; a write failing
// after that puts the old contents (kept in memory) back. Returns false with errno's value in
// err; true only once every byte is written and flushed.
bool RewriteInPlace(const std::string& target, std::span<const uint8_t> bytes, int& err);

}  // namespace lab
