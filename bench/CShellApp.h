#pragma once

// The bench application object with its start-up (see shared/ui/ShellApp.h):
//
//     vex::CShellApp app;
//     if (!app.InitInstance(file)) return 1;    // file "" = one new document
//     return qApp->exec();

#include "bench/BenchShell.h"
#include "bench/CVexApp.h"
#include "shared/ui/ShellApp.h"

namespace vex {

class CShellApp : public lab::ShellApp<BenchShell> {
public:
    CShellApp();
    ~CShellApp() override;
};

}  // namespace vex
