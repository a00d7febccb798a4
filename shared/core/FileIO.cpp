#include "shared/core/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "shared/core/SystemReason.h"

namespace lab {
namespace {

constexpr int kMaxLinkDepth = 40;
constexpr mode_t kNewFileMode = 0644;

// Closes a descriptor once, keeping errno as the failure that led here left it.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) {
            const int saved = errno;
            ::close(m_fd);
            errno = saved;
        }
    }
    int Get() const { return m_fd; }
    // Closes now and reports the close's own failure (a delayed write error shows there).
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path a write to `path` lands on: symbolic links followed (also to a target that does
// not exist yet). Fails with ELOOP on a cycle.
bool ResolveLinks(const std::string& path, std::string& target, int& err) {
    target = path;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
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

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    return true;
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

// Rewrites an existing file where it stands, for a folder that takes no new file.
bool WriteInPlace(const std::string& target, std::span<const uint8_t> bytes, int& err) {
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0 || !WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
        err = errno;
        return false;
    }
    return true;
}

std::string TemporaryName(const std::string& folder) {
    static std::atomic<unsigned> counter{0};
    char name[64];
    std::snprintf(name, sizeof name, "/.~save.%ld.%u", static_cast<long>(::getpid()),
                  counter.fetch_add(1));
    return folder + name;
}

// A temporary file in the folder: unnamed where the file system allows it, so a killed process
// leaves nothing behind; named otherwise. `named` is empty for an unnamed one.
int CreateTemporary(const std::string& folder, std::string& named) {
    named.clear();
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    std::string tmpl = folder + "/.~save.XXXXXX";
    const int named_fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (named_fd >= 0) named = std::move(tmpl);
    return named_fd;
}

// Gives the unnamed temporary file a name, for the rename over the target.
bool NameTemporary(int fd, const std::string& folder, std::string& named) {
    char proc[64];
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        named = TemporaryName(folder);
        if (::linkat(AT_FDCWD, proc, AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    named.clear();
    return false;
}

bool IsFolderRefusal(int err) {
    return err == EACCES || err == EPERM || err == EROFS;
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
    if (!S_ISREG(st.st_mode)) return fail(true, kReasonNotRegularFile);
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    while (bytes.size() < maxBytes) {
        const ssize_t n = ::read(fd.Get(), buf, std::min(sizeof buf, maxBytes - bytes.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(false, SystemReason(errno));
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buf, buf + n);
    }
    return bytes;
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
    // A file its owner made read-only is not replaced, even by a user the system would let.
    if (exists && ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return fail("ouverture du fichier", EACCES);

    const std::string folder = FolderOf(target);
    std::string named;
    Descriptor fd(CreateTemporary(folder, named));
    if (fd.Get() < 0) {
        err = errno;
        if (exists && IsFolderRefusal(err)) {
            if (!WriteInPlace(target, bytes, err)) return fail("écriture", err);
            return true;
        }
        return fail("création du fichier temporaire", err == ENOENT ? ENOTDIR : err);
    }
    auto failRemoving = [&](const char* what) {
        const int e = errno;
        if (!named.empty()) ::unlink(named.c_str());
        return fail(what, e);
    };
    if (!WriteAll(fd.Get(), bytes)) return failRemoving("écriture");
    // Another user's file stays that user's where the system allows it (root saving it);
    // elsewhere the save goes ahead with the writer as owner.
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd.Get(), old.st_uid, old.st_gid) != 0 && errno != EPERM)
        return failRemoving("écriture");
    if (::fchmod(fd.Get(), exists ? (old.st_mode & 07777) : kNewFileMode) != 0 ||
        ::fsync(fd.Get()) != 0)
        return failRemoving("écriture");
    if (named.empty() && !NameTemporary(fd.Get(), folder, named))
        return failRemoving("création du fichier temporaire");
    if (!fd.Close()) return failRemoving("écriture");
    if (std::rename(named.c_str(), target.c_str()) != 0)
        return failRemoving("remplacement du fichier");
    // The rename itself reaches the disk with the folder.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return true;
}

}  // namespace lab
