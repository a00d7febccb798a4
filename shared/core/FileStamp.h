#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lab {

// What tells one version of a file from another without reading it: the file itself (device
// and inode, so a file replaced by renaming differs too), its size and its modification time.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;

    // The stamp of the file at path now; nothing when there is no such file.
    static std::optional<FileStamp> Of(const std::string& path);

    // "device inode size modifiedNs", and back (nothing when the text is not of that form).
    std::string ToText() const;
    static std::optional<FileStamp> FromText(const std::string& text);

    bool operator==(const FileStamp&) const = default;
};

}  // namespace lab
