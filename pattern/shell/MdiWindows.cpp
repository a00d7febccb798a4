/*
 * Finds views and documents starting from any widget. The search climbs the parents to the main
 * window, then asks it for the active child or the list of children; every lookup gives null or an
 * empty list when a link is missing, so callers have to test the result.
 */
#include "pattern/shell/MdiWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexView.h"
#include "shared/ui/shell/DocumentChild.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/shell/StandardCommands.h"

namespace goniax {
namespace {

lab::MdiMainWindow* MainWindowOf(const QWidget* anyWidget) {
    for (const QWidget* w = anyWidget; w; w = w->parentWidget())
        if (auto* main = qobject_cast<lab::MdiMainWindow*>(const_cast<QWidget*>(w))) return main;
    return nullptr;
}

CVexView* ViewOf(QMdiSubWindow* frame) {
    auto* child = qobject_cast<lab::MdiChild*>(frame);
    // A released child is passed over, so its document does not appear in the window list.
    if (!child || child->IsReleased()) return nullptr;
    return qobject_cast<CVexView*>(child->widget());
}

}  // namespace

CVexView* ActiveView(const QWidget* anyWidget) {
    lab::MdiMainWindow* main = MainWindowOf(anyWidget);
    return main ? qobject_cast<CVexView*>(main->ActiveView()) : nullptr;
}

CVexDoc* ActiveDocument(const QWidget* anyWidget) {
    CVexView* view = ActiveView(anyWidget);
    return view ? view->GetDocument() : nullptr;
}

std::vector<CVexDoc*> DocumentsInWindowOrder(const QWidget* anyWidget) {
    std::vector<CVexDoc*> docs;
    lab::MdiMainWindow* main = MainWindowOf(anyWidget);
    if (!main) return docs;
    QList<QMdiSubWindow*> frames = main->MdiArea()->subWindowList(QMdiArea::StackingOrder);
    std::reverse(frames.begin(), frames.end());  // top-most first
    const auto active = std::find(frames.begin(), frames.end(), main->ActiveChild());
    // Rotating keeps the cyclic order while putting the active window first. With A, B, C stacked
    // bottom to top and B active, the reversed list C, B, A becomes B, A, C.
    if (active != frames.end()) std::rotate(frames.begin(), active, frames.end());
    for (QMdiSubWindow* frame : frames)
        if (CVexView* view = ViewOf(frame)) docs.push_back(view->GetDocument());
    return docs;
}

CVexDoc* OpenNewDocumentWindow(const QWidget* anyWidget) {
    lab::MdiMainWindow* main = MainWindowOf(anyWidget);
    if (!main) return nullptr;
    const lab::MdiChild* before = main->ActiveChild();
    main->Router().Execute(lab::ID_FILE_NEW);
    // The command returns no result here, so success is read from a change of active child.
    // Without this test a failed opening would return the document that was already active.
    return main->ActiveChild() != before ? ActiveDocument(main) : nullptr;
}

lab::DocumentHistory* HistoryOf(const CVexDoc& doc) {
    // The frame is only known while the view is: both go together.
    if (!doc.m_window.m_pView) return nullptr;
    auto* child = qobject_cast<lab::DocumentChild*>(doc.m_window.m_pFrame);
    return child ? child->History() : nullptr;
}

}  // namespace goniax
