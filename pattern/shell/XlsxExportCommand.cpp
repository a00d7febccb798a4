/*
 * Exports a document to a workbook and passes the file to an opener. Control runs in one line:
 * choose a path, confirm replacement, write, open, and any step can end it. The opener is a
 * replaceable function, by default one that starts a desktop process. That process can fail at
 * once, which the command reports, or after it has started, which a watcher on the process
 * reports.
 */
#include "pattern/shell/XlsxExportCommand.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "pattern/batch/XlsxExport.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CMainFrame.h"
#include "shared/ui/framework/DialogControls.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/Prompt.h"

namespace goniax {
namespace {

const char* const FILTER =
    QT_TRANSLATE_NOOP("goniax::XlsxExportCommand",
                      "Classeurs Excel (*.xlsx) | *.xlsx |Tous les fichiers (*.*) | *.* ||");

QString CannotOpen(const QString& path) {
    return QCoreApplication::translate("goniax::XlsxExportCommand",
                                       "Aucune application n'a pu ouvrir le classeur %1.")
        .arg(QFileInfo(path).fileName());
}

void ReportFailure(QWidget* parent, const QString& reason) {
    lab::MessageBox(
        QCoreApplication::translate("goniax::XlsxExportCommand", "Erreur de démarrage Excel\n") +
            reason,
        lab::Buttons::Ok, lab::Icon::Error, parent);
}

// The desktop's opener only says whether it could start, so its exit status is watched: with no
// spreadsheet application it ends in failure and the user must be told.
bool OpenWithDesktop(const QString& path) {
    // Allocated on the heap because it must outlive this function until the process ends; the
    // application object is its parent.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // Connected before the start, so that even a process that ends at once is noticed.
    WatchWorkbookOpener(*opener, path);
    opener->start(QStringLiteral("xdg-open"), {path});
    // A process that fails to start never emits finished, so the watcher would not dispose of it.
    // It is deleted here, and the caller gives the only message.
    if (opener->waitForStarted()) return true;
    delete opener;
    return false;
}

WorkbookOpener& Opener() {
    static WorkbookOpener opener = OpenWithDesktop;
    return opener;
}

}  // namespace

void WatchWorkbookOpener(QProcess& opener, const QString& path) {
    // A crash or a non-zero exit code counts as failure. No parent window is passed, as the one
    // that began the export may be closed by then.
    QObject::connect(&opener, &QProcess::finished, &opener,
                     [&opener, path](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             ReportFailure(nullptr, CannotOpen(path));
                         // Deferred, because this runs inside the opener's own signal; the opener
                         // must therefore be a heap object.
                         opener.deleteLater();
                     });
}

void SetWorkbookOpener(WorkbookOpener opener) {
    // An empty function is replaced by the default, so the stored opener can be called without a
    // test.
    Opener() = opener ? std::move(opener) : WorkbookOpener(OpenWithDesktop);
}

void OnExportXlsx(QWidget* parent, const CVexDoc& doc) {
    // The question about an existing file is asked below, so the dialog must not ask too.
    const QString path = lab::SaveFileName(
        parent, QStringLiteral("*.xlsx"),
        QCoreApplication::translate("goniax::XlsxExportCommand", FILTER), "xlsx", false);
    if (path.isEmpty()) return;
    // Only an explicit Yes goes on; any other answer leaves the existing file as it is.
    if (QFileInfo::exists(path) &&
        lab::MessageBox(
            QCoreApplication::translate("goniax::XlsxExportCommand",
                                        "Ce fichier existe déjà. Voulez-vous le remplacer ?"),
            lab::Buttons::YesNo, lab::Icon::Question, parent) != lab::Answer::Yes)
        return;
    const lab::FileResult written = WriteWorkbook(doc, lab::PathBytes(path));
    if (!written.ok) {
        ReportFailure(parent, lab::FileMessage(written.message));
        return;
    }
    if (!Opener()(path)) ReportFailure(parent, CannotOpen(path));
}

}  // namespace goniax
