#pragma once

// The temporary files a save writes beside its target before renaming them over it. Each is
// named ".~save.<pid>.<n>", so that one left behind by a killed process can be told from a
// save still in progress and removed by the next save into that folder.

#include <string>
#include <string_view>

namespace lab {

// A name for this process's next temporary file, unique within the process.
std::string SaveTemporaryName();

// Whether name is one SaveTemporaryName() gives.
bool IsSaveTemporaryName(std::string_view name);

// Removes from the folder open as dirFd the temporary files of processes that are no longer
// running and that nobody has touched for a while (a save of another computer sharing the
// folder is never in progress that long). Returns how many went.
int RemoveStaleSaveTemporaries(int dirFd);

}  // namespace lab
