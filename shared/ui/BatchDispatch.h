#pragma once

// The command-line verbs a program answers without opening a window, and their dispatch:
//
//     constexpr lab::BatchVerb kVerbs[] = {{"--export-txt", &RunExportTxt}, ...};
//     lab::RunBatchVerb(args, kVerbs, "vex", kHelpText);
//
// "--help" prints the help text, "--version" the program name and version; any other verb
// runs with the arguments that follow it.

#include <QStringList>

#include <optional>
#include <span>

namespace lab {

struct BatchVerb {
    const char* name;
    int (*run)(const QStringList&);
};

// True when argv names one of the verbs, "--help" or "--version".
bool IsBatchVerbInvocation(int argc, char** argv, std::span<const BatchVerb> verbs);

// Runs the first verb named in args (args[0] is the program) and returns its exit status;
// nothing when no verb is named.
std::optional<int> RunBatchVerb(const QStringList& args, std::span<const BatchVerb> verbs,
                                const char* program, const char* helpText);

}  // namespace lab
