#pragma once

// The command-line verbs a program answers without opening a window, and their dispatch:
//
//     constexpr lab::BatchVerb VERBS[] = {{"--export-txt", &RunExportTxt}, ...};
//     lab::RunBatchVerb(args, VERBS, "vex", HELP_TEXT);
//
// "--help" prints the help text, "--version" the program name and version (with a note such as
// the document format's version when given); any other verb runs with the arguments that
// follow it. Words after "--" are file names, never verbs. This file uses no Qt: the program's
// launcher answers the verbs that need none before any Qt library is loaded.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lab {

// Command-line words as the system gives them (file names stay bytes).
using CommandWords = std::vector<std::string>;

// A verb runs where `run` is given; in the launcher's table a verb that needs a heavy library
// (Qt, the spreadsheet writer) names instead the module that runs it, so the other verbs
// start without loading that library.
struct BatchVerb {
    const char* name;
    int (*run)(const CommandWords&);
    const char* module = nullptr;
    bool drawsText = false;  // the module draws text: fonts are prepared while it loads
};

// True when argv names one of the verbs, "--help" or "--version".
bool IsBatchVerbInvocation(int argc, char** argv, std::span<const BatchVerb> verbs);

// The verb the command line names first; nullptr when it names none or names --help or
// --version first.
const BatchVerb* NamedBatchVerb(int argc, char** argv, std::span<const BatchVerb> verbs);

// Runs the first verb named in args (args[0] is the program) and returns its exit status;
// nothing when no verb is named.
std::optional<int> RunBatchVerb(const CommandWords& args, std::span<const BatchVerb> verbs,
                                const char* program, const char* helpText,
                                const char* versionNote = nullptr);

CommandWords ToCommandWords(int argc, char** argv);

}  // namespace lab
