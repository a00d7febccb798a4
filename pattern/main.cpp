#include "pattern/BatchVerbTable.h"
#include "shared/ui/ProgramLauncher.h"

int main(int argc, char** argv) {
    // The file verbs run here before any Qt library is loaded; the windows and the drawing
    // verbs are in the window module.
    return lab::LaunchProgram(
        argc, argv,
        {goniax::kBatchVerbs, "goniax", goniax::kHelpText, "goniax-gui.so", LAB_MODULE_DIR});
}
