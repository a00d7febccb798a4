#pragma once

// The executable of each program is a small launcher without Qt: it answers --version, --help
// and the verbs that only read and write files, refuses a command line the windows would not
// take (CommandLine.h), loads the module a verb names for that verb, and the program's window
// module (which links Qt) for the windows:
//
//     int main(int argc, char** argv) {
//         return lab::LaunchProgram(argc, argv, {vex::BATCH_VERBS, "vex", vex::HELP_TEXT,
//                                                "vex-gui.so", LAB_MODULE_DIR});
//     }
//
// A module exports `extern "C" int lab_module_main(int argc, char** argv)`.

#include <span>

#include "shared/launch/BatchDispatch.h"

namespace lab {

struct ProgramLaunch {
    std::span<const BatchVerb> verbs;  // every verb, run here or by the module it names
    const char* program;
    const char* helpText;
    const char* moduleFile;             // file name of the window module
    const char* installedModuleDir;     // its folder relative to the installed executable's
    const char* versionNote = nullptr;  // added to --version's line, "format de document V4.0"
};

int LaunchProgram(int argc, char** argv, const ProgramLaunch& launch);

}  // namespace lab
