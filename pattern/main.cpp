#include <QApplication>

#include <clocale>
#include <csignal>

#include "pattern/BatchVerbs.h"
#include "shared/ui/FilePath.h"

int main(int argc, char** argv) {
    // Past a file size limit a write fails with EFBIG and is reported, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    // Batch verbs draw and write files without a display.
    if (goniax::IsBatchInvocation(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lab::KeepProgramArguments(argc, argv);
    // Qt adopts the user's locale for the C library; files, the meter protocol and typed numbers
    // all use a decimal point, whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    if (const auto status = goniax::RunBatch(lab::ProgramArguments())) return *status;
    return goniax::RunGui(app);
}
