/*
 * Runs a document window from opening to release, with the document's change notices driving the
 * title and the recovery copy. An edit starts a timer, a measurement writes at once, and a clean
 * notice removes the copy. Saving, recovery and the check for outside changes share m_stamp, the
 * state of the file this document was last matched with. Undo and redo go to the history, whose
 * Applied signal repaints the view. Release follows a fixed order, because the history and the
 * view both refer to the document.
 */
#include "shared/ui/shell/DocumentChild.h"
#include "shared/ui/framework/DialogControls.h"

#include <QCoreApplication>

#include "shared/core/FileIO.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/Prompt.h"
#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/shell/RecoveryStore.h"
#include "shared/ui/shell/StandardCommands.h"

namespace lab {

DocumentChild::DocumentChild(MdiMainWindow* mainWindow, std::unique_ptr<DocumentBase> doc)
    : MdiChild(mainWindow), m_doc(std::move(doc)) {
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(RECOVERY_DELAY_MS);
    connect(&m_recoveryTimer, &QTimer::timeout, this, [this] { WriteRecoveryCopy(); });
    if (!m_doc) return;
    // The frame is made right after the document was read: this is the file it came from.
    if (!m_doc->GetPathName().empty()) m_stamp = FileStamp::Of(m_doc->GetPathName());
    m_doc->SetChangeListener([this](DocumentBase::Change change) { OnDocumentChange(change); });
    m_history = std::make_unique<DocumentHistory>(*m_doc);
    connect(m_history.get(), &DocumentHistory::Applied, this, [this] {
        if (m_view) m_view->update();
        OnHistoryApplied();
    });
    // A document that arrives modified matches no saved file, so undoing must not bring it back to
    // a clean state. Its first recovery copy is scheduled here because the edit happened before
    // the listener was set.
    if (m_doc->IsModified()) {
        m_history->ForgetCleanState();
        OnDocumentChange(DocumentBase::Change::Edited);
    }
}

// Called here as a virtual, this runs DocumentChild's own version. A derived class that needs its
// members while the view is destroyed must release earlier, in its own destructor; this second
// pass then finds no view and no document.
DocumentChild::~DocumentChild() {
    ReleaseDocument();
}

void DocumentChild::SetView(QWidget* view) {
    m_view = view;
    setWidget(view);
}

QString DocumentChild::DocTitle() const {
    return m_doc ? QString::fromStdString(m_doc->GetTitle()) : QString();
}

QString DocumentChild::PathName() const {
    return m_doc ? PathText(m_doc->GetPathName()) : QString();
}

bool DocumentChild::IsModified() const {
    return m_doc && m_doc->IsModified();
}

// Returns an empty string both on success and when there is no document. On failure the stamp, the
// modified flag and the clean mark keep their values, so the document still counts as unsaved.
QString DocumentChild::SaveDocument(const QString& path) {
    if (!m_doc) return {};
    // Until the rewrite is whole, the document's bytes are in its recovery copy.
    if (RewritesInPlace(PathBytes(path))) WriteRecoveryCopy(true);
    const FileResult result = m_doc->OnSaveDocument(PathBytes(path));
    if (result.ok) {
        // The stamp is taken after the write, otherwise our own save would later look like a
        // change by another program.
        m_stamp = FileStamp::Of(PathBytes(path));
        m_doc->SetModifiedFlag(false);
        if (m_history) m_history->MarkClean();
        return {};
    }
    QString text = FileMessage(result.message);
    if (!result.detail.empty()) text += QLatin1Char('\n') + QString::fromStdString(result.detail);
    return text;
}

bool DocumentChild::UpdateCommand(int id, CommandState& state) {
    if (id == ID_EDIT_UNDO || id == ID_EDIT_REDO) {
        const bool undo = id == ID_EDIT_UNDO;
        // Without a history both entries are disabled but still answered here, so the base class
        // never sees these two ids.
        state.enabled = m_history && (undo ? m_history->CanUndo() : m_history->CanRedo());
        if (m_history)
            state.text = (undo ? m_history->UndoText() : m_history->RedoText()).toStdString();
        return true;
    }
    return MdiChild::UpdateCommand(id, state);
}

bool DocumentChild::OnCommand(int id) {
    if (id == ID_EDIT_UNDO || id == ID_EDIT_REDO) {
        if (m_history) id == ID_EDIT_UNDO ? m_history->Undo() : m_history->Redo();
        return true;
    }
    return MdiChild::OnCommand(id);
}

bool DocumentChild::ChangedByAnotherProgram() const {
    // With no stamp or no path there is nothing to compare with, and the answer is false.
    if (!m_doc || !m_stamp || m_doc->GetPathName().empty()) return false;
    const std::optional<FileStamp> now = FileStamp::Of(m_doc->GetPathName());
    // A file that has gone is not replaced by saving: there is nothing to ask about.
    return now && *now != *m_stamp;
}

bool DocumentChild::ConfirmSavePath(QString& path) {
    const ShellResources& res = MainWindow()->Resources();
    // Each newly chosen name is tested again. For example, No on a file in a read-only folder
    // followed by a name in a writable one ends the loop and returns true, with path holding the
    // new name.
    while (RewritesInPlace(PathBytes(path))) {
        const Answer answer =
            MessageBox(QCoreApplication::translate(
                           "lab::DocumentChild",
                           "%1\nle dossier n'est pas modifiable : le fichier sera réécrit "
                           "sur place.\nUn arrêt pendant l'écriture pourrait "
                           "l'abîmer. Le réécrire ? (Non : choisir un autre nom)")
                           .arg(path),
                       Buttons::YesNoCancel, Icon::Warning, MainWindow());
        if (answer == Answer::Yes) return true;
        if (answer != Answer::No) return false;
        path = SaveFileName(MainWindow(), path, res.fileFilter, res.defaultSuffix);
        // A cancelled file dialog leaves path empty, so the caller must not use it after false.
        if (path.isEmpty()) return false;
    }
    return true;
}

QString DocumentChild::TitleNote() const {
    return m_recoveryFailed
               ? QCoreApplication::translate("lab::DocumentChild", " (copie de secours impossible)")
               : QString();
}

void DocumentChild::OnDocumentChange(DocumentBase::Change change) {
    switch (change) {
        case DocumentBase::Change::Edited:
            // The first change not yet copied arms the wait; later ones do not postpone it.
            if (!m_recoveryTimer.isActive()) m_recoveryTimer.start();
            break;
        case DocumentBase::Change::Measured:
            WriteRecoveryCopy();
            break;
        case DocumentBase::Change::Clean:
            DropRecoveryCopy();
            // Set directly rather than through SetRecoveryFailed(), since the title is refreshed
            // below anyway.
            m_recoveryFailed = false;
            break;
    }
    RefreshTitle();
}

void DocumentChild::WriteRecoveryCopy(bool evenUnmodified) {
    // Whatever started this write, the pending wait is over; the next edit arms a new one.
    m_recoveryTimer.stop();
    if (!m_doc || (!m_doc->IsModified() && !evenUnmodified)) return;
    RecoveryStore& store = RecoveryStore::Current();
    // Key 0 means none was taken yet. The key is then kept for the life of the window, so later
    // copies are written under the same one.
    if (m_recoveryKey == 0) m_recoveryKey = store.NewKey();
    const std::vector<uint8_t> bytes = m_doc->SaveBytes();
    const QString& suffix = MainWindow()->Resources().defaultSuffix;
    const bool written =
        store.Write(m_recoveryKey, bytes, suffix.isEmpty() ? QStringLiteral("doc") : suffix,
                    PathName(), m_stamp, DocTitle());
    // The copy recovered from goes only once its successor is on disk.
    if (written && m_oldCopy) {
        store.Forget(*m_oldCopy);
        m_oldCopy.reset();
    }
    SetRecoveryFailed(!written);
}

bool DocumentChild::HasRecoveryCopy() const {
    // A key alone proves nothing: the last write may have failed, or the copy may have been
    // removed after a save while the key stayed.
    return m_recoveryKey != 0 && !m_recoveryFailed &&
           !RecoveryStore::Current().CopyFile(m_recoveryKey).isEmpty();
}

void DocumentChild::DropRecoveryCopy() {
    m_recoveryTimer.stop();
    RecoveryStore& store = RecoveryStore::Current();
    if (m_recoveryKey != 0) store.Remove(m_recoveryKey);
    if (m_oldCopy) {
        store.Forget(*m_oldCopy);
        m_oldCopy.reset();
    }
}

void DocumentChild::SetRecoveryFailed(bool failed) {
    // Acting only on a change of state keeps the status bar message from being repeated at each
    // failed attempt.
    if (failed == m_recoveryFailed) return;
    m_recoveryFailed = failed;
    if (failed)
        MainWindow()->SetPaneText(
            0, QCoreApplication::translate("lab::DocumentChild",
                                           "%1 : copie de secours impossible, les mesures "
                                           "non enregistrées ne sont pas protégées")
                   .arg(DocTitle()));
    RefreshTitle();
}

bool DocumentChild::Recover(std::span<const uint8_t> bytes, const QString& originalPath,
                            std::optional<FileStamp> originalStamp, const QString& title) {
    // Unreadable bytes stop here, before the name or the stamp is touched.
    if (!m_doc || !m_doc->LoadBytes(bytes)) return false;
    if (!originalPath.isEmpty()) {
        m_doc->RenameTo(PathBytes(originalPath));
        // The stamp from the time of the copy is kept, not a fresh one, so a file changed since
        // then is still detected. Name and stamp must be set before NoteMeasurement(), because the
        // recovery copy records both.
        m_stamp = originalStamp;
    } else if (!title.isEmpty()) {
        m_doc->TakeUntitledName(title.toStdString());
    }
    // Modified, and copied into this instance's folder before the old copy goes.
    m_doc->NoteMeasurement();
    RefreshTitle();
    if (m_view) m_view->update();
    return true;
}

void DocumentChild::ReleaseDocument() {
    DropRecoveryCopy();
    // The history's destructor clears its step listener on the document, so it must go while the
    // document exists. The change listener captures this window and is cleared next, so the
    // teardown below sends it no notices.
    m_history.reset();
    if (m_doc) m_doc->SetChangeListener({});
    // The view goes first: it may still look at its document while it is destroyed.
    if (m_view) {
        QWidget* view = m_view;
        // Cleared before the delete so that nothing reaches a half-destroyed view through m_view.
        m_view = nullptr;
        setWidget(nullptr);
        delete view;
    }
    m_doc.reset();
}

}  // namespace lab
