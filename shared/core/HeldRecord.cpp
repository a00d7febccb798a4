/*
 * Publishes a small locked file under its final name in one step and, from the other side, tells
 * by that lock whether the writer is still there. The writer fills a temporary file and renames it
 * into place, then keeps the descriptor open until the record is released or abandoned. A reader
 * tries the same lock without waiting: if it gets it, the record was left behind and is handed to
 * the caller's settle function, and the file goes only when that returns true.
 */
#include "shared/core/HeldRecord.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <string_view>

#include "shared/core/Descriptor.h"
#include "shared/core/ProcessTag.h"
#include "shared/core/WriteAll.h"

namespace lab {
namespace {

constexpr std::string_view PART_PREFIX = ".~part.";
// A record being written is locked at once; one unfinished and older than this was left (by a
// process of another computer sharing the folder, whose ending this one cannot see).
constexpr time_t PART_STALE_AFTER_SECONDS = 30;

// Dots separate the fields of a temporary name and a slash would split the path, so both become
// underscores: "pc.lan" gives "pc_lan".
std::string HostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "?";
    std::string host = name;
    for (char& c : host)
        if (c == '.' || c == '/') c = '_';
    return host;
}

// ".~part.<host>.<pid>.<n>"
std::string PartName(unsigned n) {
    return std::string(PART_PREFIX) + HostName() + "." + std::to_string(::getpid()) + "." +
           std::to_string(n);
}

// Whether a record being written under name was left by a process of this computer that has
// ended.
bool PartOfEndedProcess(std::string_view name) {
    // The host is part of the prefix because a pid means something only on its own computer.
    const pid_t pid = PidInName(name, std::string(PART_PREFIX) + HostName() + ".");
    return pid != 0 && HasEnded(pid);
}

bool ReadAll(int fd, std::vector<uint8_t>& bytes) {
    bytes.clear();
    uint8_t buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.insert(bytes.end(), buf, buf + n);
    }
}

}  // namespace

HeldRecord::HeldRecord(const std::string& folder, const std::string& name,
                       std::span<const uint8_t> contents, bool durable) {
    // Tells apart records that threads of this process write at the same time.
    static std::atomic<unsigned> counter{0};
    const std::string part = folder + "/" + PartName(counter.fetch_add(1));
    const int fd = ::open(part.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string path = folder + "/" + name;
    // Takes the name the file bears at that moment: the temporary one before the rename, the final
    // one after it.
    auto fail = [&](const std::string& written) {
        ::unlink(written.c_str());
        ::close(fd);
    };
    // The order matters: the lock is taken before the rename, and belongs to the open file rather
    // than to its name, so it goes along and the record is never seen unlocked under its final
    // name. Contents are synced before the rename too, so that a crash cannot leave the name on a
    // partial file.
    if (::flock(fd, LOCK_EX) != 0 || !WriteAll(fd, contents) || (durable && ::fsync(fd) != 0) ||
        ::rename(part.c_str(), path.c_str()) != 0) {
        fail(part);
        return;
    }
    if (durable) {
        // The rename itself is an entry in the folder, which reaches the disk for certain only
        // once the folder is synced.
        Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) {
            fail(path);
            return;
        }
    }
    // Set only when every step has succeeded; until then m_fd stays -1 and Ok() is false.
    m_path = path;
    m_fd = fd;
}

HeldRecord::~HeldRecord() {
    Release();
}

void HeldRecord::Release() {
    if (m_fd < 0) return;
    // Gone before the lock is let go, so that no one takes it for a record left behind.
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

void HeldRecord::Abandon() {
    if (m_fd < 0) return;
    ::close(m_fd);
    // Makes the destructor's Release() do nothing, so the file stays.
    m_fd = -1;
}

bool VisitRecord(const std::string& folder, const std::string& name, LeftRecord& record,
                 const std::function<bool(const std::vector<uint8_t>&)>& settle) {
    const std::string path = folder + "/" + name;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) return false;
    // Any failure to lock counts as held: the contents are still read for the caller, but nothing
    // is settled or removed.
    record.held = ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0;
    struct stat st {};
    // Released between the open and the lock: the work is over.
    if (!record.held && (::fstat(fd.Get(), &st) != 0 || st.st_nlink == 0)) return false;
    if (!ReadAll(fd.Get(), record.contents)) return false;
    if (!record.held && settle(record.contents)) ::unlink(path.c_str());
    return true;
}

int SettleLeftRecords(
    const std::string& folder, int limit,
    const std::function<bool(const std::string& name, const std::vector<uint8_t>&)>& settle) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    // Names are gathered before any record is settled, since settling removes entries from the
    // folder being listed.
    std::vector<std::string> names;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (!name.starts_with(PART_PREFIX)) {
            names.emplace_back(name);
            continue;
        }
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) &&
            (PartOfEndedProcess(name) || now - st.st_mtime >= PART_STALE_AFTER_SECONDS))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
    int settled = 0;
    int visited = 0;
    for (const std::string& name : names) {
        // The limit counts records visited, not settled: with a limit of 2 and one of the two
        // still held, at most 1 is returned.
        if (visited++ == limit) break;
        LeftRecord record;
        // VisitRecord also returns true for a held record or one that settle refused, so only this
        // flag tells that the work was finished.
        bool done = false;
        if (VisitRecord(folder, name, record,
                        [&](const std::vector<uint8_t>& contents) {
                            done = settle(name, contents);
                            return done;
                        }) &&
            done)
            ++settled;
    }
    return settled;
}

}  // namespace lab
