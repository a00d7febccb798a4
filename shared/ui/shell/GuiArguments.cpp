#include "shared/ui/shell/GuiArguments.h"

#include "shared/launch/CommandLine.h"
#include "shared/ui/framework/QtCommandWords.h"

namespace lab {

// The launcher's own reading of the command line, so the windows take what it let through.
GuiArguments ParseGuiArguments(const QStringList& arguments) {
    const CommandLine line = ParseCommandLine(ToCommandWords(arguments));
    GuiArguments result;
    result.file = PathText(line.file);
    for (const std::string& file : line.files) result.files << PathText(file);
    for (const std::string& option : line.options) result.options << PathText(option);
    result.language = line.language;
    result.unknown = PathText(line.refused);
    return result;
}

}  // namespace lab
