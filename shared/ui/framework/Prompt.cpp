/*
 * Routes message boxes and file dialogs through the installed service, or through real Qt windows
 * when none is installed. A file request first gets its starting folder, then goes to the service,
 * and the returned path is completed with an extension before its folder is remembered. Because
 * completion happens outside the service, real and substituted services follow the same naming
 * rules. The filter string is parsed anew wherever it is needed, and the entry index ties the
 * chosen dialog line back to its pattern. The installed service and the message title are shared
 * by the whole process, without locking.
 */
#include "shared/ui/framework/Prompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "shared/ui/framework/FileDialogFolders.h"

namespace lab {
namespace {

// Not owned: an installed service must stay alive until another one, or nullptr, replaces it.
PromptService* g_installed = nullptr;

QString& Title() {
    static QString title;
    return title;
}

QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Returns "" on cancel and then leaves filterIndex as the caller set it.
QString RunFileDialog(QWidget* parent, const FileRequest& request, int& filterIndex) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = QtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
    // The dialog appends the chosen entry's extension itself, so its own replacement question
    // is about the final name.
    const auto suffixFor = [&](const QString& nameFilter) {
        // The entry is found by its text, so of two identical entries the first counts. A text not
        // found gives -1, for which FilterExtension returns "" and the default suffix applies.
        const QString ext = FilterExtension(request.filter, int(filters.indexOf(nameFilter)));
        dialog.setDefaultSuffix(ext.isEmpty() ? request.defaultSuffix : ext);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
    // The signal reports later changes of filter, so the suffix of the entry selected at the start
    // is set by hand.
    if (!filters.isEmpty()) suffixFor(filters.first());
    if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // A filter that is not in the list counts as the first entry.
    filterIndex = int(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    return dialog.selectedFiles().first();
}

// Takes the request by value because it fills in the folder before passing it on.
QString AskFile(QWidget* parent, FileRequest request) {
    FileDialogFolders* folders = FoldersFor(parent);
    const QFileInfo initial(request.initialName);
    // An absolute initial name decides the folder itself. Otherwise the remembered folder is used,
    // and without one request.folder stays as it came.
    if (initial.isAbsolute())
        request.folder = initial.absolutePath();
    else if (folders)
        request.folder = folders->StartFolder();
    int filterIndex = 0;
    PromptService& service = PromptService::Current();
    QString path = request.save ? service.AskSaveFile(parent, request, filterIndex)
                                : service.AskOpenFile(parent, request, filterIndex);
    if (path.isEmpty()) return {};
    // The Qt dialog may have added the extension already, in which case the path comes back
    // unchanged; a service that returns a bare name gets it here.
    const QString completed =
        WithFilterExtension(path, request.filter, filterIndex, request.defaultSuffix);
    // An existing file opened by its exact name stays that file.
    if (request.save || !QFileInfo::exists(path)) path = completed;
    // Reached only with a chosen path, so a cancelled dialog does not change the remembered
    // folder.
    if (folders) folders->FolderUsed(QFileInfo(path).absolutePath());
    return path;
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    std::vector<FileFilter> entries;
    // Parts are read in pairs. "A | *.a ||" splits into "A ", " *.a ", "" and "": the first pair
    // is an entry, the second is empty and ends the list. A last part without a partner is
    // ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QStringList cleaned;
        for (const QString& p : patterns)
            if (!p.trimmed().isEmpty()) cleaned << p.trimmed();
        if (description.isEmpty() && cleaned.isEmpty()) break;
        entries.push_back({description, cleaned});
    }
    return entries;
}

// An index out of range, or an entry with several patterns such as "*.jpg;*.jpeg", gives "", as no
// single extension can be picked.
QString FilterExtension(const QString& filter, int index) {
    const std::vector<FileFilter> entries = ParseFileFilter(filter);
    if (index < 0 || index >= int(entries.size()) || entries[size_t(index)].patterns.size() != 1)
        return {};
    const QString pattern = entries[size_t(index)].patterns.first();
    if (!pattern.startsWith(QLatin1String("*."))) return {};
    const QString ext = pattern.mid(2);
    // Refuses wildcards and inner dots: "*.*" leaves "*" and "*.tar.gz" leaves "tar.gz", and both
    // give "".
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(ext).hasMatch() ? ext : QString();
}

QString WithFilterExtension(const QString& path, const QString& filter, int index,
                            const QString& defaultSuffix) {
    const QFileInfo info(path);
    // Whatever follows the last dot counts as an extension, so "essai.v2" stays as typed even
    // under a "*.txt" filter.
    if (!info.suffix().isEmpty() || info.fileName().isEmpty()) return path;
    QString ext = FilterExtension(filter, index);
    if (ext.isEmpty()) ext = defaultSuffix;
    if (ext.isEmpty()) return path;
    // "name." keeps its dot and gains the extension after it.
    return path.endsWith(QLatin1Char('.')) ? path + ext : path + QLatin1Char('.') + ext;
}

// Gives exactly one string per parsed entry, in the same order, so a position in this list is also
// a valid index for FilterExtension.
QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    for (const FileFilter& entry : ParseFileFilter(filter)) {
        const QString joined = entry.patterns.join(QLatin1Char(' '));
        // "Textes (*.txt)" with the pattern "*.txt" is kept, while plain "Textes" becomes "Textes
        // (*.txt)".
        if (entry.description.endsWith(QStringLiteral("(%1)").arg(joined)))
            result << entry.description;
        else
            result << QStringLiteral("%1 (%2)").arg(entry.description, joined);
    }
    return result;
}

PromptService& PromptService::Current() {
    static QtPrompt real;
    return g_installed ? *g_installed : real;
}

PromptService* PromptService::Install(PromptService* service) {
    PromptService* previous = g_installed;
    g_installed = service;
    return previous;
}

// Buttons that are not offered stay null, and the later steps rely on that to tell which set is
// shown.
Answer QtPrompt::ShowMessage(QWidget* parent, const QString& title, const QString& text,
                             Buttons buttons, Icon icon) {
    QMessageBox box(ToQt(icon), title, text, QMessageBox::NoButton, parent);
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    if (buttons == Buttons::Ok || buttons == Buttons::OkCancel)
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    const bool noByDefault = buttons == Buttons::YesNoDefaultNo;
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel || noByDefault) {
        yes = box.addButton(QCoreApplication::translate("lab::MessageBox", "&Oui"),
                            QMessageBox::YesRole);
        no = box.addButton(QCoreApplication::translate("lab::MessageBox", "&Non"),
                           QMessageBox::NoRole);
    }
    if (buttons == Buttons::OkCancel || buttons == Buttons::YesNoCancel)
        cancel = box.addButton(QCoreApplication::translate("lab::MessageBox", "Annuler"),
                               QMessageBox::RejectRole);
    // Return answers OK if present, else Non for YesNoDefaultNo, else Oui.
    box.setDefaultButton(ok ? ok : noByDefault ? no : yes);
    // Escape chooses Annuler when there is one, else Non, so dismissing a question never answers
    // Oui.
    if (cancel)
        box.setEscapeButton(cancel);
    else if (no)
        box.setEscapeButton(no);
    box.exec();
    const auto* clicked = box.clickedButton();
    // clicked is tested first because a null one would equal the pointer of a button that was not
    // offered.
    if (clicked && clicked == yes) return Answer::Yes;
    if (clicked && clicked == no) return Answer::No;
    if (clicked && clicked == ok) return Answer::Ok;
    // With no known button clicked, the answer is the one Escape would give.
    if (buttons == Buttons::Ok) return Answer::Ok;
    return buttons == Buttons::YesNo || noByDefault ? Answer::No : Answer::Cancel;
}

// Opening and saving share one routine; request.save selects the mode there, not the method
// called.
QString QtPrompt::AskOpenFile(QWidget* parent, const FileRequest& request, int& filterIndex) {
    return RunFileDialog(parent, request, filterIndex);
}

QString QtPrompt::AskSaveFile(QWidget* parent, const FileRequest& request, int& filterIndex) {
    return RunFileDialog(parent, request, filterIndex);
}

void SetMessageTitle(const QString& title) {
    Title() = title;
}

QString MessageTitle() {
    return Title().isEmpty() ? QApplication::applicationDisplayName() : Title();
}

Answer MessageBox(const QString& text, Buttons buttons, Icon icon, QWidget* parent) {
    // The active window keeps the box in front of the window in use; it may be null too, and the
    // box then has no parent.
    if (!parent) parent = QApplication::activeWindow();
    return PromptService::Current().ShowMessage(parent, MessageTitle(), text, buttons, icon);
}

// No default suffix is set, so only the filter entry can complete a typed name.
QString OpenFileName(QWidget* parent, const QString& initialName, const QString& filter) {
    FileRequest request;
    request.initialName = initialName;
    request.filter = filter;
    return AskFile(parent, request);
}

QString SaveFileName(QWidget* parent, const QString& initialName, const QString& filter,
                     const QString& defaultSuffix, bool confirmOverwrite) {
    FileRequest request;
    request.save = true;
    request.initialName = initialName;
    request.filter = filter;
    request.defaultSuffix = defaultSuffix;
    request.confirmOverwrite = confirmOverwrite;
    return AskFile(parent, request);
}

}  // namespace lab
