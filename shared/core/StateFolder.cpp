/*
 * Picks the folder for a program's state from the environment and, on request, creates it level by
 * level.
 */
#include "shared/core/StateFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace lab {
namespace {

constexpr mode_t PRIVATE_FOLDER_MODE = 0700;

bool MakePath(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        // For /home/u/x this tries /home, /home/u, then /home/u/x; levels already there keep their
        // mode.
        if (::mkdir(part.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST is also what a plain file gives, so the end result is checked.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string StateFolder(const std::string& name, bool make) {
    std::string base;
    // A relative value is ignored, as the XDG rules ask.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
        base = state;
    } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
        base = std::string(home) + "/.local/state";
    } else {
        return {};
    }
    const std::string folder = base + "/opticslab/" + name;
    return !make || MakePath(folder) ? folder : std::string();
}

}  // namespace lab
