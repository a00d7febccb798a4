#include "shared/core/InPlaceRewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "shared/core/Descriptor.h"

namespace lab {
namespace {

bool WriteAllAt(int fd, std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (w == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    return true;
}

bool ReadAllAt(int fd, std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            bytes.resize(done);  // shortened by someone else meanwhile
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool RewriteInPlace(const std::string& target, std::span<const uint8_t> bytes, int& err) {
    Descriptor fd(::open(target.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0) {
        err = errno;
        return false;
    }
    std::vector<uint8_t> old(static_cast<std::size_t>(st.st_size));
    if (!ReadAllAt(fd.Get(), old)) {
        err = errno;
        return false;
    }
    // Blocks for the growth are taken now, while the file still holds its old contents (the
    // C library writes zeros past the end where the file system cannot reserve).
    if (bytes.size() > old.size()) {
        const int reserved = ::posix_fallocate(fd.Get(), static_cast<off_t>(old.size()),
                                               static_cast<off_t>(bytes.size() - old.size()));
        if (reserved != 0) {
            ::ftruncate(fd.Get(), static_cast<off_t>(old.size()));
            err = reserved;
            return false;
        }
    }
    if (!WriteAllAt(fd.Get(), bytes) ||
        ::ftruncate(fd.Get(), static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd.Get()) != 0) {
        err = errno;
        if (WriteAllAt(fd.Get(), old)) ::ftruncate(fd.Get(), static_cast<off_t>(old.size()));
        ::fsync(fd.Get());
        return false;
    }
    if (!fd.Close()) {
        err = errno;
        return false;
    }
    return true;
}

}  // namespace lab
