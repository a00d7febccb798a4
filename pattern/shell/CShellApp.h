#pragma once

// The pattern application object with its start-up (see shared/ui/shell/ShellApp.h):
//
//     goniax::CShellApp app;
//     if (!app.InitInstance(file)) return 1;    // file "" = one new document
//     return qApp->exec();

#include "pattern/shell/CVexApp.h"
#include "pattern/shell/PatternShell.h"
#include "shared/ui/shell/ShellApp.h"

namespace goniax {

class CShellApp : public lab::ShellApp<PatternShell> {
public:
    CShellApp();
    ~CShellApp() override;
};

}  // namespace goniax
