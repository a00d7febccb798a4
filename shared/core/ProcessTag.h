#pragma once

// Names that carry the id of the process that made them, "<prefix><pid>.<rest>", so that what a
// killed process left behind can be told from what a running one is still writing.

#include <sys/types.h>

#include <string_view>

namespace lab {

// The process id name carries after prefix; 0 when name is not of that form.
pid_t PidInName(std::string_view name, std::string_view prefix);
// Whether the process pid of this computer has ended.
bool HasEnded(pid_t pid);

}  // namespace lab
