#pragma once

// The windowed programs' command line, read by the launcher before any Qt library is loaded so
// that a mistyped option is refused on any terminal, with or without a display:
//
//     const lab::CommandLine line = lab::ParseCommandLine(lab::ToCommandWords(argc, argv));
//     line.file     -> "" or the first file named
//     line.files    -> every file named, in order
//     line.options  -> {"--simulate", "--bus", "sim"}: the known options, values kept
//     line.language -> "" or the language asked with --lang ("fr", "en")
//     line.refused  -> "" or the first word refused ("-h", "--bogus", "--bus foo")
//
// Known options: --simulate, --bus sim|direct|device (also --bus=NAME), --lang fr|en (also
// --lang=NAME). Any other word that starts with "-" is refused, so it is never taken for a file
// name; after "--" every word is a file name.

#include <optional>
#include <string>
#include <vector>

#include "shared/launch/BatchDispatch.h"

namespace lab {

struct CommandLine {
    std::string file;
    std::vector<std::string> files;
    CommandWords options;
    std::string language;
    std::string refused;
};

// args[0] is the program.
CommandLine ParseCommandLine(const CommandWords& args);

// The words before "--" less every --lang option, which only the windows read: the verbs write
// the same files in every language. Empty when a --lang value is refused; *refused then holds
// the words refused.
std::optional<CommandWords> WithoutLanguage(const CommandWords& args, std::string* refused);

// The launcher's refusal of a command line, for standard error: "Option inconnue : ...".
std::string RefusalText(const std::string& refused, const char* program);

}  // namespace lab
