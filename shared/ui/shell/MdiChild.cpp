#include "shared/ui/shell/MdiChild.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QTimer>

#include <algorithm>

#include "shared/ui/framework/Prompt.h"
#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/shell/StandardCommands.h"

namespace lab {

QString ShownTitle(const QWidget* window) {
    QString title = window->windowTitle();
    title.replace(QStringLiteral("[*]"),
                  window->isWindowModified() ? QStringLiteral("*") : QString());
    return title;
}

MdiChild::MdiChild(MdiMainWindow* mainWindow) : m_main(mainWindow), m_area(mainWindow->MdiArea()) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (m_area) m_area->viewport()->installEventFilter(this);
}

void MdiChild::SetDocumentFrameSize(QSize frameSize) {
    m_documentSize = frameSize;
    m_appliedSize = QSize();
    FitToArea();
}

QSize MdiChild::FittedSize() const {
    const QMdiArea* area = m_area;
    if (!area || !area->isVisible()) return m_documentSize;
    // A window smaller than its own frame and title would be no use; below that the area
    // scrolls.
    const QSize least = minimumSizeHint();
    const QSize room = area->viewport()->size();
    return QSize(std::max(least.width(), std::min(m_documentSize.width(), room.width())),
                 std::max(least.height(), std::min(m_documentSize.height(), room.height())));
}

void MdiChild::FitToArea() {
    if (!m_documentSize.isValid() || isMaximized() || isMinimized()) return;
    const QSize fitted = FittedSize();
    if (size() != fitted) resize(fitted);
    m_appliedSize = size();
    // A window pushed past the area's right or bottom edge comes back inside it.
    if (const QMdiArea* area = m_area; area && area->isVisible()) {
        const QSize room = area->viewport()->size();
        const QPoint at(std::clamp(x(), 0, std::max(0, room.width() - width())),
                        std::clamp(y(), 0, std::max(0, room.height() - height())));
        if (at != pos()) move(at);
    }
}

QSize MdiChild::sizeHint() const {
    return m_documentSize.isValid() ? FittedSize() : QMdiSubWindow::sizeHint();
}

bool MdiChild::eventFilter(QObject* watched, QEvent* event) {
    // Only a window still at the size it was given follows the area; one the user resized
    // keeps the user's size.
    if (event->type() == QEvent::Resize && m_area && watched == m_area->viewport() &&
        m_documentSize.isValid() && (size() == m_appliedSize || !m_appliedSize.isValid()))
        FitToArea();
    return QMdiSubWindow::eventFilter(watched, event);
}

bool MdiChild::DoFileSave() {
    const QString path = PathName();
    if (path.isEmpty()) return DoFileSaveAs();
    if (ChangedByAnotherProgram() &&
        MessageBox(QCoreApplication::translate("lab::MdiChild",
                                               "Le fichier %1 a été modifié par un autre programme "
                                               "depuis son ouverture. Le remplacer ?")
                       .arg(path),
                   Buttons::YesNoDefaultNo, Icon::Warning, m_main) != Answer::Yes)
        return false;
    QString target = path;
    if (!ConfirmSavePath(target)) return false;
    const QString error = SaveDocument(target);
    if (!error.isEmpty()) {
        MdiMainWindow::ReportFileError(error);
        return false;
    }
    m_main->Recent().Add(target);
    RefreshTitle();
    return true;
}

bool MdiChild::DoFileSaveAs() {
    const ShellResources& res = m_main->Resources();
    QString initial = PathName().isEmpty() ? DocTitle().trimmed() : PathName();
    if (!res.defaultSuffix.isEmpty() && !initial.contains(QLatin1Char('.')))
        initial += QLatin1Char('.') + res.defaultSuffix;
    QString path = SaveFileName(m_main, initial, res.fileFilter, res.defaultSuffix);
    if (path.isEmpty() || !ConfirmSavePath(path)) return false;
    const QString error = SaveDocument(path);
    if (!error.isEmpty()) {
        MdiMainWindow::ReportFileError(error);
        return false;
    }
    m_main->Recent().Add(path);
    RefreshTitle();
    return true;
}

bool MdiChild::SaveModified() {
    if (!IsModified()) return true;
    const Answer answer =
        MessageBox(QCoreApplication::translate("lab::MdiChild",
                                               "Enregistrer les modifications apportées à %1?")
                       .arg(DocTitle()),
                   Buttons::YesNoCancel, Icon::Warning, m_main);
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::No) return true;
    return DoFileSave();
}

void MdiChild::RefreshTitle() {
    const QString title = DocTitle() + QStringLiteral("[*]") + TitleNote();
    if (windowTitle() != title) setWindowTitle(title);
    setWindowModified(IsModified());
}

bool MdiChild::UpdateCommand(int id, CommandState&) {
    return id == ID_FILE_CLOSE || id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS;
}

bool MdiChild::OnCommand(int id) {
    switch (id) {
        case ID_FILE_CLOSE:
            close();
            return true;
        case ID_FILE_SAVE:
            DoFileSave();
            return true;
        case ID_FILE_SAVE_AS:
            DoFileSaveAs();
            return true;
        default:
            return false;
    }
}

void MdiChild::closeEvent(QCloseEvent* event) {
    if (!m_released) {
        if (!SaveModified()) {
            event->ignore();
            return;
        }
        m_released = true;
        ReleaseDocument();
    }
    QMdiSubWindow::closeEvent(event);
    QTimer::singleShot(0, m_main, [main = m_main] { main->IdleUpdate(); });
}

void MdiChild::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::ModifiedChange) emit ModifiedChanged();
}

}  // namespace lab
