/*
 * Repeats write() or pwrite() until all bytes are out; one loop serves both, and tells the
 * callback how much is done so that pwrite() can move its offset on.
 */
#include "shared/core/WriteAll.h"

#include <unistd.h>

#include <cerrno>

namespace lab {
namespace {

template <class WriteSome>
bool WriteLoop(std::span<const uint8_t> bytes, WriteSome writeSome) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = writeSome(bytes.data() + done, bytes.size() - done, done);
        // Interrupted before anything was written: the same piece is tried again.
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // A return of 0 sets no errno, and trying again could loop forever.
            if (w == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    return WriteLoop(bytes, [fd](const uint8_t* data, std::size_t size, std::size_t) {
        return ::write(fd, data, size);
    });
}

bool WriteAllAt(int fd, std::span<const uint8_t> bytes, off_t offset) {
    return WriteLoop(bytes, [fd, offset](const uint8_t* data, std::size_t size, std::size_t done) {
        return ::pwrite(fd, data, size, offset + static_cast<off_t>(done));
    });
}

}  // namespace lab
