/*
 * Scans the command line from its second word for a verb, help or version request, stopping at
 * "--". The first match in command-line order wins, whatever the order of the table, and words
 * that match nothing are passed over. The argv functions only classify, while RunBatchVerb acts.
 */
#include "shared/launch/BatchDispatch.h"

#include <cstdio>
#include <cstring>

namespace lab {
namespace {

bool IsHelpOrVersion(const char* word) {
    return !std::strcmp(word, "--help") || !std::strcmp(word, "--version");
}

// Past "--" every word is a file name, never a verb.
bool EndsOptions(const char* word) {
    return !std::strcmp(word, "--");
}

}  // namespace

// The result points into the caller's table, which must outlive it.
const BatchVerb* NamedBatchVerb(int argc, char** argv, std::span<const BatchVerb> verbs) {
    for (int i = 1; i < argc && !EndsOptions(argv[i]); ++i) {
        if (IsHelpOrVersion(argv[i])) return nullptr;
        for (const BatchVerb& v : verbs)
            if (!std::strcmp(argv[i], v.name)) return &v;
    }
    return nullptr;
}

bool IsBatchVerbInvocation(int argc, char** argv, std::span<const BatchVerb> verbs) {
    for (int i = 1; i < argc && !EndsOptions(argv[i]); ++i) {
        if (IsHelpOrVersion(argv[i])) return true;
        for (const BatchVerb& v : verbs)
            if (!std::strcmp(argv[i], v.name)) return true;
    }
    return false;
}

std::optional<int> RunBatchVerb(const CommandWords& args, std::span<const BatchVerb> verbs,
                                const char* program, const char* helpText,
                                const char* versionNote) {
    for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "--help") {
            std::fputs(helpText, stdout);
            return 0;
        }
        if (args[i] == "--version") {
            if (versionNote)
                std::printf("%s %s (%s)\n", program, LAB_VERSION, versionNote);
            else
                std::printf("%s %s\n", program, LAB_VERSION);
            return 0;
        }
        // Words before the verb are dropped: "vex a --export-txt b" runs the verb with just "b".
        // Its run pointer is called unchecked, so a table passed here must set it for every verb.
        for (const BatchVerb& v : verbs)
            if (args[i] == v.name)
                return v.run(
                    CommandWords(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end()));
    }
    return std::nullopt;
}

CommandWords ToCommandWords(int argc, char** argv) {
    // The program name stays at index 0, which is why the scans start at 1.
    return CommandWords(argv, argv + argc);
}

}  // namespace lab
