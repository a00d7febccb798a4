#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lab {

// Rewrites the existing regular file at target where it stands (same inode), for a folder that
// takes no new file. The room for the new contents is reserved before the first byte changes,
// so a full disk or a file size limit refuses the save with the old contents whole; a write
// failing after that puts the old contents (kept in memory) back. The new contents are first
// kept whole, synced, in the user's state folder ("rewrites"), until every byte is on the file:
// a kill in the middle leaves the file torn but that copy whole, and whoever next reads the
// file, rewrites it or starts up writes the copy over it (FinishPendingRewrite). Returns false
// with errno's value in err (EBUSY: another process is rewriting the file now); true only once
// every byte is written and flushed.
bool RewriteInPlace(const std::string& target, std::span<const uint8_t> bytes, int& err);

// The contents of the file whose fstat is st when a rewrite of it is unfinished: one a killed
// process left is finished first (where the file can be written); one another process is doing
// gives the contents it is writing. nullopt when no rewrite of that file is pending.
std::optional<std::vector<uint8_t>> FinishPendingRewrite(const struct stat& st);

// Finishes at most `limit` of the rewrites killed processes left (at start-up); returns how many.
int FinishLeftRewrites(int limit);

}  // namespace lab
