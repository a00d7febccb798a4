#pragma once

// The child frame of a document window that owns its document and its view, and answers the
// framework's file hooks from the document: title, file, modified flag and saving.
//
//     class CChildFrame : public lab::DocumentChild {
//         CChildFrame(lab::MdiMainWindow* main, std::unique_ptr<CVexDoc> doc, CVexApp& app)
//             : DocumentChild(main, std::move(doc)) { SetView(new CVexView(Doc(), app)); }
//         ~CChildFrame() override { ReleaseDocument(); }
//     };
//
// It listens to its document's changes: the title shows the modified state, and while the
// document holds unsaved changes a recovery copy of it is kept in lab::RecoveryStore::Current()
// (written at once after a measurement, otherwise RECOVERY_DELAY_MS after the first change not
// yet copied; removed when the document is saved or closed). While copies cannot be written
// the title says "copie de secours impossible", and the status bar says it once. It also
// remembers the stamp of the document's file when it was read or saved, to tell whether
// another program changed it. Before rewriting a file in place (its folder takes no new
// file) it asks, and writes a recovery copy first, so that a kill in the middle loses nothing.
// It keeps the document's undo history and carries out "Annuler" and "Rétablir" on it; after
// either, the view is repainted and OnHistoryApplied() lets the program refresh the rest.

#include <QTimer>

#include <memory>
#include <optional>
#include <span>

#include "shared/core/DocumentBase.h"
#include "shared/core/FileStamp.h"
#include "shared/ui/shell/DocumentHistory.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/RecoveryStore.h"

namespace lab {

class DocumentChild : public MdiChild {
    Q_OBJECT
public:
    // The longest a change waits for its recovery copy.
    static constexpr int RECOVERY_DELAY_MS = 30000;

    DocumentChild(MdiMainWindow* mainWindow, std::unique_ptr<DocumentBase> doc);
    ~DocumentChild() override;

    QString DocTitle() const override;
    QString PathName() const override;
    bool IsModified() const override;
    // "" when saved, otherwise the message with the reason on a second line. A successful save
    // clears the modified flag.
    QString SaveDocument(const QString& path) override;
    bool ChangedByAnotherProgram() const override;
    // Over a file that will be rewritten in place, asks whether to go ahead or pick another
    // name.
    bool ConfirmSavePath(QString& path) override;
    QString TitleNote() const override;
    // Deletes the view, then the document, and the recovery copy with them.
    void ReleaseDocument() override;

    // Undo (57643) and redo (57644), named after the step they would take back or make again.
    bool UpdateCommand(int id, CommandState& state) override;
    bool OnCommand(int id) override;
    // The document's undo history; nullptr once the document is released.
    DocumentHistory* History() const { return m_history.get(); }

    // Fills this window's new document from a recovery copy: named after originalPath when it
    // is given (that file as stamped in originalStamp), and modified, with its copy written to
    // this instance's store. False when the bytes are not of the document's format.
    // A document never saved gets back its title.
    bool Recover(std::span<const uint8_t> bytes, const QString& originalPath,
                 std::optional<FileStamp> originalStamp, const QString& title = QString());
    // Whether this document's latest recovery copy is on disk.
    bool HasRecoveryCopy() const;
    // The copy this document was recovered from, when its own could not be written: it is
    // forgotten once the document's own copy is on disk, or the document saved or closed.
    void KeepOldCopy(RecoveryStore::Copy copy) { m_oldCopy = std::move(copy); }

    // The pending wait for the next recovery copy (single-shot, armed only by a change).
    const QTimer& RecoveryTimer() const { return m_recoveryTimer; }
    // Writes the recovery copy now, when the document holds unsaved changes (or always).
    void WriteRecoveryCopy(bool evenUnmodified = false);

protected:
    DocumentBase* Document() const { return m_doc.get(); }
    QWidget* ViewWidget() const { return m_view; }
    // Makes view the frame's widget; the frame deletes it before the document.
    void SetView(QWidget* view);
    // After an undo or a redo changed the document (the view is already asked to repaint).
    virtual void OnHistoryApplied() {}

private:
    void OnDocumentChange(DocumentBase::Change change);
    void DropRecoveryCopy();
    void SetRecoveryFailed(bool failed);

    std::unique_ptr<DocumentBase> m_doc;
    std::unique_ptr<DocumentHistory> m_history;
    QWidget* m_view = nullptr;
    QTimer m_recoveryTimer;
    int m_recoveryKey = 0;
    bool m_recoveryFailed = false;
    std::optional<RecoveryStore::Copy> m_oldCopy;
    std::optional<FileStamp> m_stamp;
};

}  // namespace lab
