#pragma once

// The MDI child frame of one document, written once for both programs: it owns the document
// and its view (Shell::View, made on the document and the application) and gives the
// framework's file commands their document through lab::DocumentChild.
//
// A program names its frame with the one thing a template cannot give, its Q_OBJECT:
//
//     class CChildFrame : public lab::ShellChildFrame<BenchShell> {
//         Q_OBJECT
//     public:
//         using ShellChildFrame::ShellChildFrame;
//         ~CChildFrame() override { ReleaseDocument(); }   // while the frame is still whole
//     };
//
// Shell (see ShellApp.h) gives App, Doc and View, and ViewMade(Doc&), run once the view
// exists and before it becomes the frame's widget.

#include <memory>

#include "shared/ui/shell/DocumentChild.h"

namespace lab {

template <class Shell>
class ShellChildFrame : public DocumentChild {
public:
    using AppType = typename Shell::App;
    using DocType = typename Shell::Doc;
    using ViewType = typename Shell::View;

    ShellChildFrame(MdiMainWindow* mainWindow, std::unique_ptr<DocType> doc, AppType& app)
        : DocumentChild(mainWindow, std::move(doc)) {
        auto* view = new ViewType(Doc(), app);
        Shell::ViewMade(*Doc());
        SetView(view);
    }

    DocType* Doc() const { return static_cast<DocType*>(Document()); }
    ViewType* View() const { return static_cast<ViewType*>(ViewWidget()); }
};

}  // namespace lab
