#pragma once

// A program's application object with its start-up, written once for both programs: the
// program's CVexApp (settings and document table) plus the main frame and the processing of
// the command line.
//
//     vex::CShellApp app;                       // class CShellApp : lab::ShellApp<BenchShell>
//     if (!app.InitInstance(file)) return 1;    // file "" = one new document
//     return qApp->exec();
//
// Shell is the program's description, a struct of types (ShellTypes below) and static
// functions:
//     using App, Doc, View, ChildFrame, MainFrame;
//     static constexpr const char* MESSAGE_TITLE;          // title of every message box
//     static void ResetDocuments(App&);                     // empty document table
//     static std::unique_ptr<Doc> NewDocument(App&);        // nullptr at the limit
//     static bool CanOpenDocument(const App&);              // New/Open allowed
//     static void DocumentAdded(App&, Doc&);                // its window is open
//     static void ViewMade(Doc&);                           // its view exists
//     static QString CoordinateText(const Doc&, int width, int height);
//     static ShellResources Resources(const QString& profilePath);
// and Doc::OpenDocument(App&, std::string path, FileResult*).
//
// InitInstance needs the complete main frame: it is defined in ShellAppStartUp.h, which the
// program's CShellApp.cpp includes with `template class lab::ShellApp<BenchShell>;`.

#include <QString>
#include <QStringList>
#include <memory>

#include "shared/ui/framework/Prompt.h"

namespace lab {

template <class AppT, class DocT, class ViewT, class ChildFrameT, class MainFrameT>
struct ShellTypes {
    using App = AppT;
    using Doc = DocT;
    using View = ViewT;
    using ChildFrame = ChildFrameT;
    using MainFrame = MainFrameT;
};

template <class Shell>
class ShellApp : public Shell::App {
public:
    using MainFrameType = typename Shell::MainFrame;

    struct Options {
        QString profilePath;  // recent files; "" = the program's profile
        bool show = true;     // show the main window maximised
    };

    // Start-up in order: document table and settings, main frame, command line, showing.
    // Every file named opens in its own window, within the document limit; one that cannot
    // be opened is reported and the others still open. False when none of the files named
    // could be opened (the reasons were shown); no file at all opens one new document.
    bool InitInstance(const QStringList& files, const Options& options);
    bool InitInstance(const QStringList& files) { return InitInstance(files, Options()); }
    bool InitInstance(const QString& file, const Options& options) {
        return InitInstance(file.isEmpty() ? QStringList() : QStringList{file}, options);
    }
    bool InitInstance(const QString& file) { return InitInstance(file, Options()); }

    MainFrameType* MainFrame() const { return m_pMainWnd.get(); }

private:
    std::unique_ptr<MainFrameType> m_pMainWnd;
};

}  // namespace lab
