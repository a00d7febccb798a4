/*
 * Finds the first verb on the command line, either just to detect it in the raw argv or to run it
 * from the Qt argument list.
 */
#include "shared/ui/BatchDispatch.h"

#include <cstdio>
#include <cstring>

namespace lab {

bool IsBatchVerbInvocation(int argc, char** argv, std::span<const BatchVerb> verbs) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "--version")) return true;
        for (const BatchVerb& v : verbs)
            if (!std::strcmp(argv[i], v.name)) return true;
    }
    return false;
}

std::optional<int> RunBatchVerb(const QStringList& args, std::span<const BatchVerb> verbs,
                                const char* program, const char* helpText) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == "--help") {
            std::fputs(helpText, stdout);
            return 0;
        }
        if (args[i] == "--version") {
            std::printf("%s %s\n", program, LAB_VERSION);
            return 0;
        }
        // Words before the verb are skipped, not rejected: "x --verb a b" runs --verb with "a" and
        // "b".
        for (const BatchVerb& v : verbs)
            if (args[i] == QLatin1String(v.name)) return v.run(args.mid(i + 1));
    }
    return std::nullopt;
}

}  // namespace lab
