/*
 * Names a save's temporary files after the running process and clears those that ended processes
 * left behind. The same prefix serves to make, recognise and sweep the names, so the three stay in
 * step.
 */
#include "shared/core/SaveTemporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <string_view>

#include "shared/core/ProcessTag.h"

namespace lab {
namespace {

constexpr std::string_view TEMPORARY_PREFIX = ".~save.";
// Longer than any save takes, even on a slow network folder.
constexpr time_t STALE_AFTER_SECONDS = 30;

// The process id a temporary file's name carries; 0 when the name is not one of ours.
pid_t OwnerOf(std::string_view name) {
    return PidInName(name, TEMPORARY_PREFIX);
}

}  // namespace

std::string SaveTemporaryName() {
    static std::atomic<unsigned> counter{0};
    return std::string(TEMPORARY_PREFIX) + std::to_string(::getpid()) + "." +
           std::to_string(counter.fetch_add(1));
}

bool IsSaveTemporaryName(std::string_view name) {
    // PidInName() leaves what follows the id's dot unchecked, so a slash there is refused here.
    return OwnerOf(name) != 0 && name.find('/') == std::string_view::npos;
}

int RemoveStaleSaveTemporaries(int dirFd) {
    // A descriptor of its own, since closedir() closes it; dirFd stays open for the caller.
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return 0;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return 0;
    }
    const pid_t self = ::getpid();
    const time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = OwnerOf(entry->d_name);
        if (owner == 0 || owner == self || !HasEnded(owner)) continue;
        struct stat st {};
        // A process of another computer also looks ended here, so a file modified under 30 seconds
        // ago stays. Links are not followed, hence never count as regular files.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || now - st.st_mtime < STALE_AFTER_SECONDS)
            continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace lab
