#include "pattern/batch/BatchVerbs.h"
#include "shared/ui/output/DrawingModule.h"

namespace {

constexpr lab::BatchVerb VERBS[] = {{"--render", &goniax::RunRender}};

}  // namespace

// Entry point of the drawing module, called by the launcher for --render.
extern "C" __attribute__((visibility("default"))) int lab_module_main(int argc, char** argv) {
    return lab::RunDrawingVerb(argc, argv, VERBS);
}
