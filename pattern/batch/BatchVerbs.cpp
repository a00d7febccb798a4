#include "pattern/batch/BatchVerbTable.h"
#include "pattern/batch/CharacteristicsVerb.h"

// Nothing here may use Qt: the launcher links this table without loading any Qt library.

namespace goniax {
namespace {

constexpr lab::BatchVerb kVerbs[] = {
    {"--export-txt", &RunExportTxt},
    {"--characteristics", &RunCharacteristics},
    {"--render", nullptr, "goniax-render.so", true},
    {"--export-xlsx", nullptr, "goniax-xlsx.so"},
};

}  // namespace

const std::span<const lab::BatchVerb> kBatchVerbs(kVerbs);

const char* const kHelpText =
    "Usage: goniax [--simulate] [--bus sim|direct|device] [FICHIER]\n"
    "       goniax --export-txt ...\n"
    "       goniax --characteristics ...\n"
    "       goniax --render ...\n"
    "       goniax --export-xlsx ...\n"
    "       goniax --help | --version\n";

}  // namespace goniax
