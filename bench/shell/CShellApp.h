#pragma once

// The bench application object with its start-up (see shared/ui/shell/ShellApp.h):
//
//     vex::CShellApp app;
//     if (!app.InitInstance(file)) return 1;    // file "" = one new document
//     return qApp->exec();

#include "bench/shell/BenchShell.h"
#include "bench/shell/CVexApp.h"
#include "shared/ui/shell/ShellApp.h"

namespace vex {

class CShellApp : public lab::ShellApp<BenchShell> {
public:
    CShellApp();
    ~CShellApp() override;
};

}  // namespace vex
