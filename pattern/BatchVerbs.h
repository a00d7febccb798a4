#pragma once

#include <QStringList>

#include <optional>

class QApplication;

namespace goniax {

// True when the command line names a batch verb (no window is opened for those).
bool IsBatchInvocation(int argc, char** argv);

// Runs the batch verb named by the arguments and returns its exit status; nothing when the
// arguments ask for the windows.
std::optional<int> RunBatch(const QStringList& args);

// The verbs, each in its own file. args holds the verb's own arguments (after the verb).
int RunExportTxt(const QStringList& args);
int RunRender(const QStringList& args);
int RunExportXlsx(const QStringList& args);

// Starts the windows (command-line file, --simulate, --bus) and runs the event loop.
int RunGui(QApplication& app);

}  // namespace goniax
