#pragma once

// The pattern program's main frame: the shell of lab::MdiMainWindow with the pattern
// resources, 4 documents at most, never asking to save, and the coordinate pane.
//
// The dialogs opened by the main frame's commands (32796 .. 32805, Excel export to copy/paste)
// are wired with one line each in the constructor of their owner's choice, e.g.
//     frame.SetCommandHandler(32798, [&frame] { CManualAxisDlg dlg(&frame); dlg.DoModal(); });
// A command without a handler stays disabled.

#include "shared/ui/MdiMainWindow.h"

namespace goniax {

class CChildFrame;
class CVexApp;
class CVexDoc;

class CMainFrame : public lab::MdiMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CVexApp& app, const QString& profilePath = QString());

    CVexApp& App() const { return m_app; }
    // The document of the active child window, nullptr without one.
    CVexDoc* ActiveDocument() const;

    bool NewDocument();
    bool OpenDocumentFile(const QString& path) override;

    bool UpdateCommand(int id, lab::CommandState& state) override;

protected:
    void OnFileNew() override { NewDocument(); }
    void OnIdle() override;

private:
    void AddDocument(std::unique_ptr<CVexDoc> doc);

    CVexApp& m_app;
};

}  // namespace goniax
