/*
 * Carries out the interactive workbook export. OnExportXlsx() asks for a path, confirms a
 * replacement, writes the file with WriteWorkbook() and then hands it to an opener, by default the
 * desktop's own application. InstallXlsxExportCommand() binds this to command 32796. The opener is
 * shared by the whole program and can be replaced through SetWorkbookOpener().
 */
#include "pattern/XlsxExportCommand.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "pattern/CMainFrame.h"
#include "pattern/CVexDoc.h"
#include "pattern/XlsxExport.h"
#include "shared/ui/Prompt.h"

namespace goniax {
namespace {

const char* const kFilter = "Classeurs Excel (*.xlsx) | *.xlsx |Tous les fichiers (*.*) | *.* ||";

bool OpenWithDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Returns a reference so that SetWorkbookOpener() can replace the stored function in place.
WorkbookOpener& Opener() {
    static WorkbookOpener opener = OpenWithDesktop;
    return opener;
}

void ReportFailure(QWidget* parent, const QString& reason) {
    lab::MessageBox(QStringLiteral("Erreur de démarrage Excel\n") + reason, lab::Buttons::Ok,
                    lab::Icon::Error, parent);
}

}  // namespace

void SetWorkbookOpener(WorkbookOpener opener) {
    // An empty opener restores the desktop one, so there is always a function to call after an
    // export.
    Opener() = opener ? std::move(opener) : WorkbookOpener(OpenWithDesktop);
}

void OnExportXlsx(QWidget* parent, const CVexDoc& doc) {
    // The question about an existing file is asked below, so the dialog must not ask too.
    const QString path =
        lab::SaveFileName(parent, QStringLiteral("*.xlsx"), kFilter, "xlsx", false);
    // An empty path means no file was chosen, and the export ends silently.
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path) &&
        lab::MessageBox("Ce fichier existe déjà. Voulez-vous le remplacer ?", lab::Buttons::YesNo,
                        lab::Icon::Question, parent) != lab::Answer::Yes)
        return;
    // The path is converted to the system's file name encoding, since the writer passes its bytes
    // to C file functions.
    const lab::FileResult written = WriteWorkbook(doc, QFile::encodeName(path).toStdString());
    if (!written.ok) {
        ReportFailure(parent, QString::fromStdString(written.message));
        return;
    }
    // The workbook is already complete here, so a failed opening is reported but the file stays.
    if (!Opener()(path))
        ReportFailure(parent, QStringLiteral("Aucune application n'a pu ouvrir le classeur %1.")
                                  .arg(QFileInfo(path).fileName()));
}

void InstallXlsxExportCommand(CMainFrame& frame) {
    frame.SetCommandHandler(
        32796,
        [&frame] {
            if (const CVexDoc* doc = frame.ActiveDocument()) OnExportXlsx(&frame, *doc);
        },
        [&frame] {
            // Tells whether the command is available: it needs an active document with a non-zero
            // row count.
            const CVexDoc* doc = frame.ActiveDocument();
            return doc && doc->m_rowCount != 0;
        });
}

}  // namespace goniax
