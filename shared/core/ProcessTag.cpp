/*
 * Reads a maker's process id out of a file name and asks the system whether that process still
 * exists.
 */
#include "shared/core/ProcessTag.h"

#include <signal.h>

#include <cerrno>
#include <charconv>

namespace lab {

pid_t PidInName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    long pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // An id of 0 or below would make kill() address process groups.
    if (ec != std::errc() || end == name.data() + name.size() || *end != '.' || pid <= 0) return 0;
    return static_cast<pid_t>(pid);
}

bool HasEnded(pid_t pid) {
    // Signal 0 sends nothing; EPERM means another user's process still runs.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace lab
