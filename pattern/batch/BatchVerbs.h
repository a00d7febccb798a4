#pragma once

#include "pattern/batch/BatchVerbTable.h"
#include "shared/ui/framework/QtCommandWords.h"

class QApplication;

namespace goniax {

// The verbs for in-process callers holding Qt strings (the launcher includes only the table).
inline int RunExportTxt(const QStringList& args) {
    return RunExportTxt(lab::ToCommandWords(args));
}
inline int RunRender(const QStringList& args) {
    return RunRender(lab::ToCommandWords(args));
}
inline int RunExportXlsx(const QStringList& args) {
    return RunExportXlsx(lab::ToCommandWords(args));
}

// Starts the windows (command-line file, --simulate, --bus) and runs the event loop.
int RunGui(QApplication& app);

}  // namespace goniax
