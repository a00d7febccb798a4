#pragma once

// The pattern application object with its start-up (see shared/ui/ShellApp.h):
//
//     goniax::CShellApp app;
//     if (!app.InitInstance(file)) return 1;    // file "" = one new document
//     return qApp->exec();

#include "pattern/CVexApp.h"
#include "pattern/PatternShell.h"
#include "shared/ui/ShellApp.h"

namespace goniax {

class CShellApp : public lab::ShellApp<PatternShell> {
public:
    CShellApp();
    ~CShellApp() override;
};

}  // namespace goniax
