#include <QApplication>

#include "bench/BatchVerbs.h"

int main(int argc, char** argv) {
    // Batch verbs draw and write files without a display.
    if (vex::IsBatchInvocation(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const auto status = vex::RunBatch(app.arguments())) return *status;
    return vex::RunGui(app);
}
