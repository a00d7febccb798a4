/*
 * Binds the bench's verbs to the shared dispatcher. The test on the raw arguments and the run
 * itself both read kVerbs, so a verb added there is recognised and executed alike.
 */
#include "bench/BatchVerbs.h"

#include "shared/ui/BatchDispatch.h"

namespace vex {
namespace {

constexpr lab::BatchVerb kVerbs[] = {
    {"--export-txt", &RunExportTxt},
    {"--render", &RunRender},
};

constexpr const char* kHelpText =
    "Usage: vex [--simulate] [--bus sim|direct|device] [FICHIER]\n"
    "       vex --export-txt ...\n"
    "       vex --render ...\n"
    "       vex --help | --version\n";

}  // namespace

bool IsBatchInvocation(int argc, char** argv) {
    return lab::IsBatchVerbInvocation(argc, argv, kVerbs);
}

std::optional<int> RunBatch(const QStringList& args) {
    return lab::RunBatchVerb(args, kVerbs, "vex", kHelpText);
}

}  // namespace vex
