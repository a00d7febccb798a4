#include <QApplication>

#include <clocale>

#include "pattern/BatchVerbs.h"

int main(int argc, char** argv) {
    // Batch verbs draw and write files without a display.
    if (goniax::IsBatchInvocation(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt adopts the user's locale for the C library; files, the meter protocol and typed numbers
    // all use a decimal point, whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    if (const auto status = goniax::RunBatch(app.arguments())) return *status;
    return goniax::RunGui(app);
}
