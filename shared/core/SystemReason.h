#pragma once

#include <string>

namespace lab {

// The system's reasons are English; users get theirs in French, for every errno value.
std::string SystemReason(int err);

// Reason given when a path names a folder, a device or a FIFO where a file was expected.
inline constexpr const char* REASON_NOT_REGULAR_FILE = "ce n'est pas un fichier ordinaire";

}  // namespace lab
