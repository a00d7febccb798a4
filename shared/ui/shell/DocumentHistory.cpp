#include "shared/ui/shell/DocumentHistory.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QUndoCommand>

namespace lab {
namespace {

// A recorded step on the stack; the document already holds the change when it is pushed.
class StepCommand : public QUndoCommand {
public:
    StepCommand(DocumentBase& doc, UndoStep step)
        : QUndoCommand(QString::fromStdString(step.name)), m_doc(doc), m_step(std::move(step)) {}

    void undo() override { m_doc.ApplyStep(m_step.undo); }
    void redo() override {
        if (m_recorded) {
            m_recorded = false;
            return;
        }
        m_doc.ApplyStep(m_step.redo);
    }

private:
    DocumentBase& m_doc;
    UndoStep m_step;
    bool m_recorded = true;
};

// A step's name in the interface's language. Names are made from catalogue texts whose
// numbers stand as %d ("Normaliser la courbe %d"): the name's numbers are taken out to find
// its text, then put back into the translation in the same order.
QString TranslatedName(const QString& name) {
    static const QRegularExpression numberRun(QStringLiteral("\\d+"));
    QStringList numbers;
    QString key;
    qsizetype from = 0;
    for (auto it = numberRun.globalMatch(name); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        key += name.mid(from, m.capturedStart() - from) + QStringLiteral("%d");
        numbers << m.captured();
        from = m.capturedEnd();
    }
    key += name.mid(from);
    const QByteArray source = key.toUtf8();
    QString text = QCoreApplication::translate("lab::UndoStep", source.constData());
    if (text == key) return name;
    for (const QString& number : numbers) {
        const qsizetype at = text.indexOf(QStringLiteral("%d"));
        if (at < 0) break;
        text.replace(at, 2, number);
    }
    return text;
}

QString EntryText(const char* verb, const QString& name) {
    const QString text = QCoreApplication::translate("lab::Menu", verb);
    return name.isEmpty() ? text : text + QLatin1Char(' ') + TranslatedName(name);
}

}  // namespace

DocumentHistory::DocumentHistory(DocumentBase& doc, QObject* parent) : QObject(parent), m_doc(doc) {
    m_stack.setUndoLimit(UNDO_LIMIT);
    m_doc.SetStepListener([this](std::optional<UndoStep> step) { OnStep(std::move(step)); });
    connect(&m_stack, &QUndoStack::indexChanged, this, [this] {
        if (!m_pushing) AfterMove();
    });
}

DocumentHistory::~DocumentHistory() {
    m_doc.SetStepListener({});
}

QString DocumentHistory::UndoText() const {
    return EntryText(QT_TRANSLATE_NOOP("lab::Menu", "&Annuler"),
                     m_stack.canUndo() ? m_stack.undoText() : QString());
}

QString DocumentHistory::RedoText() const {
    return EntryText(QT_TRANSLATE_NOOP("lab::Menu", "&Rétablir"),
                     m_stack.canRedo() ? m_stack.redoText() : QString());
}

void DocumentHistory::Undo() {
    if (CanUndo()) m_stack.undo();
}

void DocumentHistory::Redo() {
    if (CanRedo()) m_stack.redo();
}

void DocumentHistory::MarkClean() {
    m_stack.setClean();
}

void DocumentHistory::ForgetCleanState() {
    m_stack.resetClean();
}

void DocumentHistory::OnStep(std::optional<UndoStep> step) {
    // A step with nothing to take back (a reading already inside a recorded step) leaves the
    // history as it is; pushed, its empty actions would throw at the first undo.
    if (step && (!step->undo || !step->redo)) return;
    m_pushing = true;
    if (step) {
        m_stack.push(new StepCommand(m_doc, std::move(*step)));
    } else {
        m_stack.clear();
        m_stack.resetClean();
    }
    m_pushing = false;
}

void DocumentHistory::AfterMove() {
    // The clean state decides the mark; a step undone or redone away from it is an edit whose
    // recovery copy is due like any other.
    const bool modified = !m_stack.isClean();
    m_doc.ApplyStep([this, modified] { m_doc.SetModifiedFlag(modified); });
    emit Applied();
}

}  // namespace lab
