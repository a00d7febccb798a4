#include "shared/core/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "shared/core/Descriptor.h"
#include "shared/core/HeldRecord.h"
#include "shared/core/InPlaceRewrite.h"
#include "shared/core/SaveTemporary.h"
#include "shared/core/StateFolder.h"
#include "shared/core/SystemReason.h"
#include "shared/core/WriteAll.h"

namespace lab {
namespace {

// As many links as the kernel itself follows when it opens a path.
constexpr int MAX_LINK_FOLLOWS = 40;
constexpr mode_t NEW_FILE_MODE = 0644;
constexpr int NAME_ATTEMPTS = 100;
// Where a save notes each temporary file it names in a document's folder, until the file is
// renamed over the target or removed.
constexpr const char* SAVE_NOTES_FOLDER = "saves";

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path a write to `path` lands on: symbolic links followed (also to a target that does
// not exist yet). Fails with ELOOP on a cycle.
bool ResolveLinks(const std::string& path, std::string& target, int& err) {
    target = path;
    for (int follows = 0;; ++follows) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (follows == MAX_LINK_FOLLOWS) break;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) {
            err = errno;
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        target = !link.empty() && link[0] == '/' ? link : FolderOf(target) + "/" + link;
    }
    err = ELOOP;
    return false;
}

// A device or FIFO takes the bytes as they come; nothing is replaced. A FIFO nobody reads is
// refused at once instead of waiting for a reader.
bool WriteToNode(const std::string& target, std::span<const uint8_t> bytes, int& err) {
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        err = errno;
        return false;
    }
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !WriteAll(fd.Get(), bytes) || !fd.Close()) {
        err = errno;
        return false;
    }
    return true;
}

// An unnamed file is named later through /proc; without /proc the temporary is named from the
// start.
bool CanNameUnnamedFiles() {
    return ::access("/proc/self/fd", X_OK) == 0;
}

// Notes, for as long as it lives, the temporary file a save names in a folder, so that a kill
// before the rename leaves a note the next start finds it by (FinishInterruptedSaves). Without
// a state folder the temporary goes unnoted, left to the next save in its folder.
class TemporaryNote {
public:
    explicit TemporaryNote(const std::string& folder) {
        if (char* absolute = ::realpath(folder.c_str(), nullptr)) {
            m_folder = absolute;
            std::free(absolute);
        }
    }
    void Note(const std::string& name) {
        if (m_folder.empty()) return;
        if (m_notes.empty()) m_notes = StateFolder(SAVE_NOTES_FOLDER);
        if (m_notes.empty()) return;
        const std::string text = name + "/" + m_folder;
        m_record.reset();
        m_record.emplace(m_notes, SaveTemporaryName(),
                         std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         false);
    }

private:
    std::string m_folder;
    std::string m_notes;
    std::optional<HeldRecord> m_record;
};

// The note's contents: "<temporary's name>/<absolute folder>". Removes the temporary; true
// once the note is of no more use.
bool RemoveNotedTemporary(const std::vector<uint8_t>& note) {
    const std::string text(note.begin(), note.end());
    const auto slash = text.find('/');
    if (slash == std::string::npos || slash == 0) return true;
    const std::string name = text.substr(0, slash);
    if (!IsSaveTemporaryName(name)) return true;
    Descriptor dir(::open(text.c_str() + slash, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return true;
    struct stat st {};
    if (::fstatat(dir.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        ::unlinkat(dir.Get(), name.c_str(), 0);
    return true;
}

// A temporary file in the folder open as dirFd: unnamed where the file system allows it, so a
// killed process leaves nothing behind; named (and noted) otherwise. `named` is empty for an
// unnamed one. Names are relative to the folder, so a target whose path is near the system's
// limit still gets its temporary.
int CreateTemporary(int dirFd, std::string& named, TemporaryNote* note) {
    named.clear();
    if (CanNameUnnamedFiles()) {
        const int fd = ::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, NEW_FILE_MODE);
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    }
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        std::string name = SaveTemporaryName();
        if (note) note->Note(name);
        const int fd = ::openat(dirFd, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) named = std::move(name);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the unnamed temporary file a name, for the rename over the target.
bool NameTemporary(int fd, int dirFd, std::string& named, TemporaryNote& note) {
    char proc[64];
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        named = SaveTemporaryName();
        note.Note(named);
        if (::linkat(AT_FDCWD, proc, dirFd, named.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    named.clear();
    return false;
}

bool IsFolderRefusal(int err) {
    return err == EACCES || err == EPERM;
}

// Whether the existing file at target may be replaced; err says why not.
bool MayReplace(const std::string& target, const struct stat& old, int& err) {
    // A file its owner made read-only is not replaced, even by a user the system would let.
    if ((old.st_mode & 0222) == 0) {
        err = EACCES;
        return false;
    }
    if (::access(target.c_str(), W_OK) != 0) {
        err = errno;
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                                  ReadFailure* failure) {
    auto fail = [&](bool notRegular, std::string reason) -> std::optional<std::vector<uint8_t>> {
        if (failure) *failure = {notRegular, std::move(reason)};
        return std::nullopt;
    };
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) return fail(false, SystemReason(errno));
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return fail(false, SystemReason(errno));
    if (!S_ISREG(st.st_mode)) return fail(true, REASON_NOT_REGULAR_FILE);
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(false, SystemReason(errno));
        }
        if (n == 0) break;
        // A file longer than the reader takes is refused, never read as its beginning.
        if (static_cast<std::size_t>(n) > maxBytes - bytes.size())
            return fail(false, SystemReason(EFBIG));
        bytes.insert(bytes.end(), buf, buf + n);
    }
    // A rewrite in place that was cut short: the file holds what it was being given.
    if (auto pending = FinishPendingRewrite(st)) {
        if (pending->size() > maxBytes) return fail(false, SystemReason(EFBIG));
        return pending;
    }
    return bytes;
}

bool RewritesInPlace(const std::string& path) {
    std::string target;
    int err = 0;
    if (!ResolveLinks(path, target, err)) return false;
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode) || !MayReplace(target, old, err))
        return false;
    // The save's own first step tells: whether the folder takes a temporary file.
    Descriptor dir(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return false;
    std::string named;
    Descriptor fd(CreateTemporary(dir.Get(), named, nullptr));
    if (fd.Get() < 0) return IsFolderRefusal(errno);
    if (!named.empty()) ::unlinkat(dir.Get(), named.c_str(), 0);
    return false;
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         std::string* error) {
    auto fail = [&](const char* what, int err) {
        if (error) *error = std::string(what) + ": " + SystemReason(err);
        return false;
    };
    std::string target;
    int err = 0;
    if (!ResolveLinks(path, target, err)) return fail("ouverture du fichier", err);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return fail("remplacement du fichier", EISDIR);
    if (exists && !S_ISREG(old.st_mode)) {
        if (!WriteToNode(target, bytes, err)) return fail("écriture", err);
        return true;
    }
    if (exists && !MayReplace(target, old, err)) return fail("ouverture du fichier", err);

    const std::string name = NameOf(target);
    Descriptor dir(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) {
        err = errno;
        return fail("création du fichier temporaire", err == ENOENT ? ENOTDIR : err);
    }
    std::string named;
    TemporaryNote note(FolderOf(target));
    Descriptor fd(CreateTemporary(dir.Get(), named, &note));
    if (fd.Get() < 0) {
        err = errno;
        if (exists && IsFolderRefusal(err)) {
            if (!RewriteInPlace(target, bytes, err)) return fail("écriture", err);
            return true;
        }
        return fail("création du fichier temporaire", err == ENOENT ? ENOTDIR : err);
    }
    RemoveStaleSaveTemporaries(dir.Get());
    auto failRemoving = [&](const char* what) {
        const int e = errno;
        if (!named.empty()) ::unlinkat(dir.Get(), named.c_str(), 0);
        return fail(what, e);
    };
    if (!WriteAll(fd.Get(), bytes)) return failRemoving("écriture");
    // Another user's file stays that user's where the system allows it (root saving it);
    // elsewhere the save goes ahead with the writer as owner.
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd.Get(), old.st_uid, old.st_gid) != 0 && errno != EPERM)
        return failRemoving("écriture");
    if (::fchmod(fd.Get(), exists ? (old.st_mode & 07777) : NEW_FILE_MODE) != 0 ||
        ::fsync(fd.Get()) != 0)
        return failRemoving("écriture");
    if (named.empty() && !NameTemporary(fd.Get(), dir.Get(), named, note))
        return failRemoving("création du fichier temporaire");
    if (!fd.Close()) return failRemoving("écriture");
    if (::renameat(dir.Get(), named.c_str(), dir.Get(), name.c_str()) != 0)
        return failRemoving("remplacement du fichier");
    // The rename itself reaches the disk with the folder.
    ::fsync(dir.Get());
    return true;
}

int FinishInterruptedSaves(int limit) {
    int finished = FinishLeftRewrites(limit);
    if (const std::string notes = StateFolder(SAVE_NOTES_FOLDER, false); !notes.empty())
        finished += SettleLeftRecords(notes, limit,
                                      [](const std::string&, const std::vector<uint8_t>& note) {
                                          return RemoveNotedTemporary(note);
                                      });
    return finished;
}

}  // namespace lab
