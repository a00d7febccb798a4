/*
 * Runs the bench's main window: it creates or loads documents, wraps each in a CChildFrame and
 * keeps the coordinate pane up to date. New and opened documents both pass through AddDocument,
 * which also makes them current in CVexApp. Later the current document follows
 * CVexView::paintEvent, and OnIdle reads it from there.
 */
#include "bench/CMainFrame.h"

#include <QMdiArea>

#include "bench/CChildFrame.h"
#include "bench/CVexApp.h"
#include "bench/CVexDoc.h"
#include "bench/CVexView.h"
#include "bench/CoordinatePane.h"
#include "bench/ShellResources.h"
#include "shared/ui/ProgramIcon.h"
#include "shared/ui/StandardCommands.h"

namespace vex {
namespace {

// Completes the resources before the base class constructor receives them; the constructor body
// would be too late.
lab::ShellResources WithIcon(lab::ShellResources r) {
    r.icon = lab::ProgramIcon(lab::IconProgram::Bench);
    r.commandIcons = lab::CommandIcons(lab::IconProgram::Bench);
    return r;
}

}  // namespace

CMainFrame::CMainFrame(CVexApp& app, const QString& profilePath)
    : MdiMainWindow(WithIcon(BenchResources(profilePath))), m_app(app) {
    setObjectName(QStringLiteral("CMainFrame"));
    connect(MdiArea(), &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        // Qt also sends this signal with a null window when none is active; the cast then yields
        // null and nothing is done.
        if (auto* frame = qobject_cast<CChildFrame*>(sub); frame && frame->View())
            frame->View()->OnActivateView(true);
    });
}

CChildFrame* CMainFrame::FrameOf(const CVexDoc* doc) const {
    for (lab::MdiChild* child : Children())
        if (auto* frame = qobject_cast<CChildFrame*>(child); frame && frame->Doc() == doc)
            return frame;
    return nullptr;
}

void CMainFrame::AddDocument(std::unique_ptr<CVexDoc> doc) {
    CVexDoc* raw = doc.get();
    auto* frame = new CChildFrame(this, std::move(doc), m_app);
    AddChild(frame);
    // Must follow AddChild, since the view climbs its parents to find its MDI window.
    frame->View()->OnInitialUpdate();
    m_app.m_curDoc = raw->m_docIndex;
}

bool CMainFrame::NewDocument() {
    std::unique_ptr<CVexDoc> doc = CVexDoc::NewDocument(m_app);
    if (!doc) return false;
    AddDocument(std::move(doc));
    return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
    // A file already on show is only brought forward, so this works even with a full document
    // table.
    if (ActivateChildShowing(path)) return true;
    lab::FileResult result;
    std::unique_ptr<CVexDoc> doc = CVexDoc::OpenDocument(m_app, path.toStdString(), &result);
    if (!doc) {
        ReportFileError(result);
        return false;
    }
    AddDocument(std::move(doc));
    // Reached only after a successful load, so a file that failed to open is not added to the
    // recent list.
    Recent().Add(path);
    IdleUpdate();
    return true;
}

bool CMainFrame::UpdateCommand(int id, lab::CommandState& state) {
    if (id == lab::ID_FILE_NEW || id == lab::ID_FILE_OPEN) {
        // With m_maxDocs at 8, seven open documents still allow another and eight do not.
        state.enabled = m_app.m_nDocs <= m_app.m_maxDocs - 1;
        return true;
    }
    return MdiMainWindow::UpdateCommand(id, state);
}

void CMainFrame::OnIdle() {
    const CVexDoc* doc = m_app.CurrentDoc();
    if (!doc) return;
    const CChildFrame* frame = FrameOf(doc);
    const QWidget* view = frame ? frame->widget() : nullptr;
    if (!view) return;
    SetPaneText(lab::kCoordinatePane, CoordinateText(*doc, view->width(), view->height()));
}

}  // namespace vex
