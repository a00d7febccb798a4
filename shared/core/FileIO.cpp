#include "shared/core/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lab {
namespace {

// The system's reasons are English; the common ones get the users' language.
std::string Reason(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return "dossier introuvable";
        case EACCES:
        case EPERM:
            return "accès refusé";
        case EISDIR:
            return "un dossier porte ce nom";
        case EROFS:
            return "support en lecture seule";
        case ENOSPC:
        case EDQUOT:
            return "disque plein";
        case EFBIG:
            return "fichier trop volumineux";
        case EIO:
            return "erreur d'entrée/sortie";
        default:
            return std::strerror(err);
    }
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    std::size_t n;
    while (bytes.size() < maxBytes &&
           (n = std::fread(buf, 1, std::min(sizeof buf, maxBytes - bytes.size()), f)) > 0)
        bytes.insert(bytes.end(), buf, buf + n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         std::string* error) {
    auto fail = [&](const char* what, int err) {
        if (error) *error = std::string(what) + ": " + Reason(err);
        return false;
    };
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string tmpl = dir + (dir.back() == '/' ? "" : "/") + ".~save.XXXXXX";
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return fail("création du fichier temporaire", errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(tmpl.c_str());
            return fail("écriture", err);
        }
        done += static_cast<std::size_t>(w);
    }
    // Keep the permissions of the file being replaced; a new file gets the usual 0644.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fsync(fd) != 0 || ::fchmod(fd, mode) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmpl.c_str());
        return fail("écriture", err);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return fail("écriture", err);
    }
    if (std::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return fail("remplacement du fichier", err);
    }
    return true;
}

}  // namespace lab
