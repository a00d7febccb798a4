/*
 * Sorts command-line words into files, known options, a language and the first refusal. Parsing
 * goes on after a refusal, so the caller must test refused before using the rest. WithoutLanguage
 * is a separate pass that strips the language option for the verbs and stops at the first bad
 * value.
 */
#include "shared/launch/CommandLine.h"

namespace lab {
namespace {

bool IsBusName(const std::string& name) {
    return name == "sim" || name == "direct" || name == "device";
}

bool IsLanguageName(const std::string& name) {
    return name == "fr" || name == "en";
}

}  // namespace

CommandLine ParseCommandLine(const CommandWords& args) {
    CommandLine line;
    bool filesOnly = false;
    const auto refuse = [&line](const std::string& what) {
        // Only the first refusal is kept, so the message names the earliest mistake.
        if (line.refused.empty()) line.refused = what;
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty word and a lone "-" count as file names too.
        if (filesOnly || arg.empty() || arg[0] != '-' || arg == "-") {
            if (line.files.empty()) line.file = arg;
            line.files.push_back(arg);
        } else if (arg == "--") {
            filesOnly = true;
        } else if (arg == "--simulate") {
            line.options.push_back(arg);
        } else if (arg == "--bus") {
            const bool given = i + 1 < args.size();
            // The next word is taken as the value whatever it looks like: "--bus --simulate" is
            // refused as a whole, and --simulate is not read as an option.
            const std::string name = given ? args[++i] : std::string();
            if (!IsBusName(name)) refuse(given ? arg + " " + name : arg);
            line.options.push_back(arg);
            if (given) line.options.push_back(name);
        } else if (arg.rfind("--bus=", 0) == 0) {
            // 6 is the length of "--bus=", so an empty name after the sign is refused as well.
            if (!IsBusName(arg.substr(6))) refuse(arg);
            line.options.push_back(arg);
        } else if (arg == "--lang") {
            const bool given = i + 1 < args.size();
            const std::string name = given ? args[++i] : std::string();
            // A later valid --lang replaces an earlier one.
            if (IsLanguageName(name))
                line.language = name;
            else
                refuse(given ? arg + " " + name : arg);
        } else if (arg.rfind("--lang=", 0) == 0) {
            if (IsLanguageName(arg.substr(7)))
                line.language = arg.substr(7);
            else
                refuse(arg);
        } else {
            refuse(arg);
            line.options.push_back(arg);
        }
    }
    return line;
}

std::optional<CommandWords> WithoutLanguage(const CommandWords& args, std::string* refused) {
    CommandWords kept;
    bool filesOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The program name and everything after "--" are copied untouched, so a file called
        // "--lang=fr" survives there.
        if (filesOnly || i == 0) {
            kept.push_back(arg);
        } else if (arg == "--lang") {
            const bool given = i + 1 < args.size();
            const std::string name = given ? args[++i] : std::string();
            if (!IsLanguageName(name)) {
                *refused = given ? arg + " " + name : arg;
                return std::nullopt;
            }
        } else if (arg.rfind("--lang=", 0) == 0) {
            if (!IsLanguageName(arg.substr(7))) {
                *refused = arg;
                return std::nullopt;
            }
        } else {
            // The "--" itself is kept, because RunBatchVerb needs it to know where verbs end.
            filesOnly = arg == "--";
            kept.push_back(arg);
        }
    }
    return kept;
}

std::string RefusalText(const std::string& refused, const char* program) {
    std::string text = "Option inconnue : " + refused;
    // The refused text may include the value, as in "--bus foo", so only its beginning is
    // compared.
    if (refused.rfind("--bus", 0) == 0) text += " (attendu : --bus sim, direct ou device)";
    if (refused.rfind("--lang", 0) == 0) text += " (attendu : --lang fr ou en)";
    return text + "\nVoir " + program + " --help pour la liste des options.\n";
}

}  // namespace lab
