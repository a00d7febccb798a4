#pragma once

// The batch verbs of the launcher. Nothing here may include Qt: a Qt header alone makes the
// executable load Qt Core at start.

#include <span>

#include "shared/launch/BatchDispatch.h"

namespace vex {

// The command-line verbs of the launcher (those that need a heavy library name its module).
extern const std::span<const lab::BatchVerb> BATCH_VERBS;
extern const char* const HELP_TEXT;

// The verbs, each in its own file. args holds the verb's own arguments (after the verb).
int RunExportTxt(const lab::CommandWords& args);
int RunRender(const lab::CommandWords& args);

}  // namespace vex
