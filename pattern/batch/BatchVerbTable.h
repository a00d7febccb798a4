#pragma once

// The batch verbs of the launcher. Nothing here may include Qt: a Qt header alone makes the
// executable load Qt Core at start.

#include <span>

#include "shared/launch/BatchDispatch.h"

namespace goniax {

// The command-line verbs of the launcher (those that need a heavy library name its module).
extern const std::span<const lab::BatchVerb> BATCH_VERBS;
extern const char* const HELP_TEXT;
// The document format's version beside the program's, in --version and the About box.
extern const char* const VERSION_NOTE;

// The verbs, each in its own file. args holds the verb's own arguments (after the verb).
int RunExportTxt(const lab::CommandWords& args);
int RunRender(const lab::CommandWords& args);
int RunExportXlsx(const lab::CommandWords& args);

}  // namespace goniax
