/*
 * Takes a file's identity, size and modification time from one stat call and turns them into a
 * line of text and back, so that a stamp kept as text can be compared with a fresh one.
 */
#include "shared/core/FileStamp.h"

#include <sys/stat.h>

#include <sstream>

namespace lab {

std::optional<FileStamp> FileStamp::Of(const std::string& path) {
    // stat follows a symbolic link, so the stamp is its target's.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
    stamp.modifiedNs =
        static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

std::string FileStamp::ToText() const {
    std::ostringstream out;
    out << device << ' ' << inode << ' ' << size << ' ' << modifiedNs;
    return out.str();
}

std::optional<FileStamp> FileStamp::FromText(const std::string& text) {
    std::istringstream in(text);
    FileStamp stamp;
    if (!(in >> stamp.device >> stamp.inode >> stamp.size >> stamp.modifiedNs)) return std::nullopt;
    return stamp;
}

}  // namespace lab
