#pragma once

#include <string>

namespace lab {

// A folder of the user's state for what the programs leave between runs about their own work
// on files ($XDG_STATE_HOME/opticslab/<name>, else ~/.local/state/opticslab/<name>), made with
// its parents (private to the user) when missing and `make` is set. "" when there is no home to
// put it in or it cannot be made.
std::string StateFolder(const std::string& name, bool make = true);

}  // namespace lab
