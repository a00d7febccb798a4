#include "bench/BatchVerbs.h"

#include <cstdio>
#include <cstring>

namespace vex {
namespace {

struct Verb {
    const char* name;
    int (*run)(const QStringList&);
};

constexpr Verb kVerbs[] = {
    {"--export-txt", &RunExportTxt},
    {"--render", &RunRender},
};

void PrintHelp() {
    std::fputs(
        "Usage: vex [--simulate] [--bus sim|direct|device] [FICHIER]\n"
        "       vex --export-txt ...\n"
        "       vex --render ...\n"
        "       vex --help | --version\n",
        stdout);
}

}  // namespace

bool IsBatchInvocation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "--version")) return true;
        for (const Verb& v : kVerbs)
            if (!std::strcmp(argv[i], v.name)) return true;
    }
    return false;
}

std::optional<int> RunBatch(const QStringList& args) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == "--help") {
            PrintHelp();
            return 0;
        }
        if (args[i] == "--version") {
            std::printf("vex %s\n", LAB_VERSION);
            return 0;
        }
        for (const Verb& v : kVerbs)
            if (args[i] == QLatin1String(v.name)) return v.run(args.mid(i + 1));
    }
    return std::nullopt;
}

}  // namespace vex
