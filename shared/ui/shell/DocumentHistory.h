#pragma once

// The undo history of one document: a QUndoStack of the steps the document records (see
// lab::UndoStep), bounded to UNDO_LIMIT steps. The stack's clean state is the document's
// modified mark: undoing back to the state last saved clears it, redoing sets it again.
//
//     DocumentHistory history(doc);          // listens to doc's steps
//     history.Undo();                        // the document is back before its last change
//     history.MarkClean();                   // after a save
//
// A change the document makes without a step cannot be taken back: the history forgets the
// steps before it (they were recorded against a document that no longer is) and the saved
// state is out of reach (a change that belongs to a step already recorded says so with
// DocumentBase::MarkWithinStep; a step without actions is ignored). While locked (an acquisition or
// a scan running) undo and redo are refused, and steps are still recorded.

#include <QObject>
#include <QString>
#include <QUndoStack>

#include "shared/core/DocumentBase.h"

namespace lab {

class DocumentHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int UNDO_LIMIT = 100;

    explicit DocumentHistory(DocumentBase& doc, QObject* parent = nullptr);
    ~DocumentHistory() override;

    bool CanUndo() const { return !m_locked && m_stack.canUndo(); }
    bool CanRedo() const { return !m_locked && m_stack.canRedo(); }
    // The menu entries: "&Annuler" or "&Rétablir", followed by the step's name when there is one.
    QString UndoText() const;
    QString RedoText() const;
    void Undo();
    void Redo();

    void SetLocked(bool locked) { m_locked = locked; }
    bool IsLocked() const { return m_locked; }
    // The document now matches its file.
    void MarkClean();
    // The document no longer matches any state of the history (e.g. it was recovered).
    void ForgetCleanState();

    const QUndoStack& Stack() const { return m_stack; }

signals:
    // An undo or a redo changed the document.
    void Applied();

private:
    void OnStep(std::optional<UndoStep> step);
    void AfterMove();

    DocumentBase& m_doc;
    QUndoStack m_stack;
    bool m_locked = false;
    bool m_pushing = false;
};

}  // namespace lab
