/*
 * Builds the pattern program's main window, connects its commands and opens its documents. New and
 * opened documents both end in AddDocument, which wraps them in a child frame and starts the view.
 * The application object sets how many may be open, and both the commands and the creation of a
 * document respect that limit. When idle, the frame refreshes the coordinate pane from the active
 * child.
 */
#include "pattern/CMainFrame.h"

#include "pattern/CChildFrame.h"
#include "pattern/CVexApp.h"
#include "pattern/CVexDoc.h"
#include "pattern/CVexView.h"
#include "pattern/CoordinatePane.h"
#include "pattern/DocumentCommands.h"
#include "pattern/InstrumentCommands.h"
#include "pattern/ShellResources.h"
#include "pattern/XlsxExportCommand.h"
#include "shared/ui/CLabmasterDlg.h"
#include "shared/ui/ProgramIcon.h"
#include "shared/ui/StandardCommands.h"

namespace goniax {
namespace {

// Takes the resources by value and returns them complete, because the base class needs them in the
// initializer list, before the constructor body runs.
lab::ShellResources WithIcon(lab::ShellResources r) {
    r.icon = lab::ProgramIcon(lab::IconProgram::Pattern);
    r.commandIcons = lab::CommandIcons(lab::IconProgram::Pattern);
    return r;
}

}  // namespace

CMainFrame::CMainFrame(CVexApp& app, const QString& profilePath)
    : MdiMainWindow(WithIcon(PatternResources(profilePath))), m_app(app) {
    setObjectName(QStringLiteral("CMainFrame"));
    InstallXlsxExportCommand(*this);
    WireDocumentCommands(*this);
    WireInstrumentCommands(*this);
    SetCommandHandler(32799, [this] {
        // The adapter and the dialog live on the stack, which is enough because DoModal returns
        // only after the dialog closes.
        lab::MeterSettingsOf<CVexApp> settings(m_app);
        lab::CLabmasterDlg dlg(settings, lab::LabmasterTextStyle::Pattern, this);
        dlg.DoModal();
    });
}

CVexDoc* CMainFrame::ActiveDocument() const {
    auto* frame = qobject_cast<CChildFrame*>(ActiveChild());
    return frame ? frame->Doc() : nullptr;
}

void CMainFrame::AddDocument(std::unique_ptr<CVexDoc> doc) {
    auto* frame = new CChildFrame(this, std::move(doc), m_app);
    AddChild(frame);
    // Comes after AddChild, so the view gets its first update when its frame is already in the
    // main window.
    frame->View()->OnInitialUpdate();
}

bool CMainFrame::NewDocument() {
    std::unique_ptr<CVexDoc> doc = CVexDoc::Create(m_app);
    if (!doc) return false;
    AddDocument(std::move(doc));
    return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
    // Tested before anything is read, so a file already on show is brought forward and takes no
    // second document slot.
    if (ActivateChildShowing(path)) return true;
    lab::FileResult result;
    std::unique_ptr<CVexDoc> doc = CVexDoc::OpenDocument(m_app, path.toStdString(), &result);
    if (!doc) {
        ReportFileError(result);
        return false;
    }
    AddDocument(std::move(doc));
    Recent().Add(path);
    IdleUpdate();
    return true;
}

bool CMainFrame::UpdateCommand(int id, lab::CommandState& state) {
    // The limit can be reached or freed at any time, so the state is asked for afresh at each
    // update.
    if (id == lab::ID_FILE_NEW || id == lab::ID_FILE_OPEN) {
        state.enabled = m_app.CanOpenDocument();
        return true;
    }
    return MdiMainWindow::UpdateCommand(id, state);
}

void CMainFrame::OnIdle() {
    auto* frame = qobject_cast<CChildFrame*>(ActiveChild());
    // Without a complete child the pane keeps its last text.
    if (!frame || !frame->Doc() || !frame->widget()) return;
    const QWidget* view = frame->widget();
    SetPaneText(lab::kCoordinatePane, CoordinateText(*frame->Doc(), view->width(), view->height()));
}

}  // namespace goniax
