#include "shared/ui/shell/GuiArguments.h"

namespace lab {

GuiArguments ParseGuiArguments(const QStringList& arguments) {
    GuiArguments result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg.startsWith(QLatin1String("--"))) {
            result.options << arg;
            const bool known = arg == QLatin1String("--simulate") || arg == QLatin1String("--bus");
            if (!known && result.unknown.isEmpty()) result.unknown = arg;
            if (arg == QLatin1String("--bus") && i + 1 < arguments.size())
                result.options << arguments[++i];
        } else if (result.file.isEmpty()) {
            result.file = arg;
        }
    }
    return result;
}

}  // namespace lab
