#include "shared/ui/DrawingModule.h"

#include <QGuiApplication>

#include <clocale>

namespace lab {

int RunDrawingVerb(int argc, char** argv, std::span<const BatchVerb> verbs) {
    // Drawing into files never needs a display, whatever the session offers.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return RunBatchVerb(ToCommandWords(argc, argv), verbs, "", "").value_or(2);
}

}  // namespace lab
