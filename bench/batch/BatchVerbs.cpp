#include "bench/batch/BatchVerbTable.h"
#include "bench/batch/CharacteristicsVerb.h"

// Nothing here may use Qt: the launcher links this table without loading any Qt library.

namespace vex {
namespace {

constexpr lab::BatchVerb kVerbs[] = {
    {"--export-txt", &RunExportTxt},
    {"--characteristics", &RunCharacteristics},
    {"--render", nullptr, "vex-render.so", true},
};

}  // namespace

const std::span<const lab::BatchVerb> kBatchVerbs(kVerbs);

const char* const kHelpText =
    "Usage: vex [--simulate] [--bus sim|direct|device] [FICHIER]\n"
    "       vex --export-txt ...\n"
    "       vex --characteristics ...\n"
    "       vex --render ...\n"
    "       vex --help | --version\n";

}  // namespace vex
