#pragma once

// The document half of a program's main frame, written once for both programs: File >
// Nouveau and Ouvrir within the program's document limit, a new window per document (or the
// window already showing the file), the recent-file list, and the coordinate pane of the
// current document at idle time. What differs between the programs is Shell (see
// ShellApp.h); the program's CMainFrame derives from this with its Q_OBJECT and wires its
// own commands.

#include <QString>
#include <memory>

#include "shared/core/DocumentBase.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/shell/StandardCommands.h"

namespace lab {

template <class Shell>
class ShellMainFrame : public MdiMainWindow {
public:
    using AppType = typename Shell::App;
    using DocType = typename Shell::Doc;
    using FrameType = typename Shell::ChildFrame;

    ShellMainFrame(AppType& app, const QString& profilePath)
        : MdiMainWindow(Shell::Resources(profilePath)), m_app(app) {
        setObjectName(QStringLiteral("CMainFrame"));
    }

    AppType& App() const { return m_app; }

    // The window showing doc, nullptr when none does.
    FrameType* FrameOf(const DocType* doc) const {
        for (MdiChild* child : Children())
            if (auto* frame = qobject_cast<FrameType*>(child); frame && frame->Doc() == doc)
                return frame;
        return nullptr;
    }
    // The document of the active child window, nullptr without one.
    DocType* ActiveDocument() const {
        auto* frame = qobject_cast<FrameType*>(ActiveChild());
        return frame ? frame->Doc() : nullptr;
    }

    // File > Nouveau; false when the program holds as many documents as it can.
    bool NewDocument() {
        std::unique_ptr<DocType> doc = Shell::NewDocument(m_app);
        if (!doc) return false;
        AddDocument(std::move(doc));
        return true;
    }
    // Opens a file in a new window (or activates the window already showing it); on failure
    // shows the reason and opens nothing.
    bool OpenDocumentFile(const QString& path) override {
        if (ActivateChildShowing(path)) return true;
        FileResult result;
        std::unique_ptr<DocType> doc = DocType::OpenDocument(m_app, PathBytes(path), &result);
        if (!doc) {
            ReportFileError(result);
            return false;
        }
        AddDocument(std::move(doc));
        Recent().Add(path);
        IdleUpdate();
        return true;
    }

    bool UpdateCommand(int id, CommandState& state) override {
        if (id == ID_FILE_NEW || id == ID_FILE_OPEN) {
            state.enabled = Shell::CanOpenDocument(m_app);
            return true;
        }
        return MdiMainWindow::UpdateCommand(id, state);
    }

protected:
    void OnFileNew() override { NewDocument(); }
    // The document whose coordinates the status bar shows: the active window's.
    virtual const DocType* PaneDocument() const { return ActiveDocument(); }
    void OnIdle() override {
        const DocType* doc = PaneDocument();
        const FrameType* frame = doc ? FrameOf(doc) : nullptr;
        const QWidget* view = frame ? frame->widget() : nullptr;
        if (!view) return;
        // No text (a window without a client area): the pane keeps what it showed.
        const QString text = Shell::CoordinateText(*doc, view->width(), view->height());
        if (!text.isEmpty()) SetPaneText(COORDINATE_PANE, text);
    }

private:
    void AddDocument(std::unique_ptr<DocType> doc) {
        DocType* raw = doc.get();
        auto* frame = new FrameType(this, std::move(doc), m_app);
        AddChild(frame);
        frame->View()->OnInitialUpdate();
        Shell::DocumentAdded(m_app, *raw);
    }

    AppType& m_app;
};

}  // namespace lab
