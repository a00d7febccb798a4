#include "pattern/batch/BatchVerbTable.h"
#include "shared/launch/ProgramLauncher.h"

#include <csignal>

int main(int argc, char** argv) {
    // Past a file size limit a write fails with EFBIG and is reported, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    // The file verbs run here before any Qt library is loaded; the windows and the drawing
    // verbs are in the window module.
    return lab::LaunchProgram(argc, argv,
                              {goniax::BATCH_VERBS, "goniax", goniax::HELP_TEXT, "goniax-gui.so",
                               LAB_MODULE_DIR, goniax::VERSION_NOTE});
}
