#pragma once

// The bench program's main frame: the shell of lab::MdiMainWindow with the bench resources,
// the document table of CVexApp (8 documents at most), the coordinate pane and the
// document-creating commands.

#include "shared/ui/MdiMainWindow.h"

namespace vex {

class CChildFrame;
class CVexApp;
class CVexDoc;

class CMainFrame : public lab::MdiMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CVexApp& app, const QString& profilePath = QString());

    CVexApp& App() const { return m_app; }
    CChildFrame* FrameOf(const CVexDoc* doc) const;

    // File > Nouveau; false when the table is full.
    bool NewDocument();
    // Opens a .ban file in a new window (or activates the window already showing it); on
    // failure shows the reason and opens nothing.
    bool OpenDocumentFile(const QString& path) override;

    bool UpdateCommand(int id, lab::CommandState& state) override;

protected:
    void OnFileNew() override { NewDocument(); }
    void OnIdle() override;

private:
    void AddDocument(std::unique_ptr<CVexDoc> doc);

    CVexApp& m_app;
};

}  // namespace vex
