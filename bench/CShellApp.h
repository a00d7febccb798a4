#pragma once

// The bench application object with its start-up: CVexApp's settings and document table, plus
// the main frame and the processing of the command line.
//
//     vex::CShellApp app;
//     if (!app.InitInstance(file)) return 1;    // file "" = one new document
//     return qApp->exec();

#include <QString>
#include <memory>

#include "bench/CVexApp.h"

namespace vex {

class CMainFrame;

class CShellApp : public CVexApp {
public:
    struct Options {
        QString profilePath;  // recent files; "" = the program's profile
        bool show = true;     // show the main window maximised
    };

    CShellApp();
    ~CShellApp() override;

    // Start-up in order: document table and settings, main frame, command line, showing.
    // False when the command line's file could not be opened (the reason was shown).
    bool InitInstance(const QString& file, const Options& options);
    bool InitInstance(const QString& file) { return InitInstance(file, Options()); }

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }

private:
    std::unique_ptr<CMainFrame> m_pMainWnd;
};

}  // namespace vex
