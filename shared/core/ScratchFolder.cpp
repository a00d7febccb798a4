/*
 * Makes a private folder named after the running process and removes it with its files on
 * destruction. The constructor first sweeps the folders of ended processes with the same prefix,
 * then tries numbered names until one can be created; failure leaves the path empty and an errno
 * value behind.
 */
#include "shared/core/ScratchFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "shared/core/ProcessTag.h"

namespace lab {
namespace {

// Empties and removes a folder holding files only (what a library's scratch files are).
void RemoveFolder(const std::string& path) {
    // unlinkat() without AT_REMOVEDIR leaves subfolders, and rmdir() then fails on a folder that
    // is not empty.
    if (DIR* dir = ::opendir(path.c_str())) {
        const int fd = ::dirfd(dir);
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") ::unlinkat(fd, entry->d_name, 0);
        }
        ::closedir(dir);
    }
    ::rmdir(path.c_str());
}

}  // namespace

std::string ScratchFolder::Parent() {
    const char* env = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return env && *env ? env : "/tmp";
}

int ScratchFolder::RemoveStale(const std::string& prefix) {
    const std::string parent = Parent();
    DIR* dir = ::opendir(parent.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Folders are named "<prefix>.<pid>.<n>".
        const pid_t owner = PidInName(entry->d_name, prefix + ".");
        // This process's own folders may belong to live objects.
        if (owner == 0 || owner == ::getpid() || !HasEnded(owner)) continue;
        struct stat st {};
        const std::string path = parent + "/" + entry->d_name;
        // Only a folder this user made: never follow a link another user planted.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        RemoveFolder(path);
        ++removed;
    }
    ::closedir(dir);
    return removed;
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
    RemoveStale(prefix);
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = Parent() + "/" + prefix + "." + std::to_string(::getpid()) + "." +
                                 std::to_string(counter.fetch_add(1));
        // mkdir() never reuses an existing folder: a name already taken gives EEXIST and the next
        // number is tried, while other errors end the loop at once.
        if (::mkdir(path.c_str(), 0700) == 0) {
            m_path = path;
            return;
        }
        if (errno != EEXIST) break;
    }
    m_error = errno;
}

ScratchFolder::~ScratchFolder() {
    if (!m_path.empty()) RemoveFolder(m_path);
}

}  // namespace lab
