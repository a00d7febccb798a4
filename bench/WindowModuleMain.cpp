#include "bench/batch/BatchVerbs.h"
#include "shared/ui/shell/WindowModule.h"

// Entry point of the window module, called by the launcher when no batch verb is named.
extern "C" __attribute__((visibility("default"))) int lab_module_main(int argc, char** argv) {
    return lab::RunWindows(argc, argv, &vex::RunGui);
}
