/*
 * Ties each goniax batch verb to its run function in one table, which both the early test of argc
 * and argv and the later dispatch read, so the two agree on what a verb is.
 */
#include "pattern/BatchVerbs.h"

#include "shared/ui/BatchDispatch.h"

namespace goniax {
namespace {

constexpr lab::BatchVerb kVerbs[] = {
    {"--export-txt", &RunExportTxt},
    {"--render", &RunRender},
    {"--export-xlsx", &RunExportXlsx},
};

// A verb added to kVerbs needs its own line here.
constexpr const char* kHelpText =
    "Usage: goniax [--simulate] [--bus sim|direct|device] [FICHIER]\n"
    "       goniax --export-txt ...\n"
    "       goniax --render ...\n"
    "       goniax --export-xlsx ...\n"
    "       goniax --help | --version\n";

}  // namespace

bool IsBatchInvocation(int argc, char** argv) {
    return lab::IsBatchVerbInvocation(argc, argv, kVerbs);
}

std::optional<int> RunBatch(const QStringList& args) {
    return lab::RunBatchVerb(args, kVerbs, "goniax", kHelpText);
}

}  // namespace goniax
