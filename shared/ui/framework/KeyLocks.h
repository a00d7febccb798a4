#pragma once

// State of the caps-lock and num-lock keys, for the status-bar indicators. Known on an X11
// display; on other platforms (offscreen, Wayland) nothing is known.

#include <optional>

namespace lab {

struct KeyLocks {
    bool caps = false;
    bool num = false;
};

std::optional<KeyLocks> ReadKeyLocks();

}  // namespace lab
