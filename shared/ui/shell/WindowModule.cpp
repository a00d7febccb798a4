#include "shared/ui/shell/WindowModule.h"

#include <QApplication>

#include <clocale>

#include "shared/ui/framework/FilePath.h"
#include "shared/ui/shell/FirstPaintClock.h"

namespace lab {

int RunWindows(int argc, char** argv, int (*gui)(QApplication&)) {
    QApplication app(argc, argv);
    KeepProgramArguments(argc, argv);
    // Qt adopts the user's locale for the C library; files, the meter protocol and typed numbers
    // all use a decimal point, whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    InstallFirstPaintClock();
    return gui(app);
}

}  // namespace lab
