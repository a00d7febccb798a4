#include <QApplication>

#include "pattern/BatchVerbs.h"

int main(int argc, char** argv) {
    // Batch verbs draw and write files without a display.
    if (goniax::IsBatchInvocation(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const auto status = goniax::RunBatch(app.arguments())) return *status;
    return goniax::RunGui(app);
}
