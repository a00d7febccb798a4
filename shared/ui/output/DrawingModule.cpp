#include "shared/ui/output/DrawingModule.h"

#include <QGuiApplication>

#include <clocale>

namespace lab {

int RunDrawingVerb(int argc, char** argv, std::span<const BatchVerb> verbs) {
    // Drawing into files never needs a display, whatever the session offers.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No event loop runs while drawing into a file: Qt's own event dispatcher is made in a
    // fraction of the time glib's main context takes to set up.
    qputenv("QT_NO_GLIB", "1");
    // Never destroyed: the launcher ends the process as soon as the verb has written its file,
    // and tearing the application down first (font caches, the platform) only costs time. The
    // application keeps a reference to its argument count, which must live as long.
    static int appArgc = argc;
    new QGuiApplication(appArgc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return RunBatchVerb(ToCommandWords(appArgc, argv), verbs, "", "").value_or(2);
}

}  // namespace lab
