/*
 * Shows messages and file dialogs through a replaceable service. The free functions at the end
 * forward to PromptService::Current, which is the installed service or else a QtPrompt. QtPrompt
 * builds Qt dialogs with French button texts and turns '|'-separated filters into Qt's form. The
 * installed service and the message title are process-wide and have no lock.
 */
#include "shared/ui/Prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace lab {
namespace {

// Not owned: whoever installs a service must keep it alive until it is replaced. Null selects the
// Qt dialogs.
PromptService* g_installed = nullptr;

// A local static is built on first use, so it does not depend on the initialisation order of other
// globals.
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

QString RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& initialName,
                      const QString& filter, const QString& defaultSuffix, bool confirmOverwrite) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(QtNameFilters(filter));
    // Qt adds the suffix to a name typed without one: "data" with "txt" becomes "data.txt".
    if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
    if (!initialName.isEmpty()) dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

// Reads pairs of description and patterns: "Text|*.txt;*.csv||" gives one entry with two patterns.
// An unpaired last part is ignored, and a wholly empty pair ends the list.
std::vector<FileFilter> ParseFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    std::vector<FileFilter> entries;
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

QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    for (const FileFilter& entry : ParseFileFilter(filter)) {
        const QString joined = entry.patterns.join(QLatin1Char(' '));
        // A description that already ends with its patterns is kept, so "Text (*.txt)" is not
        // given them twice; "Images" with "*.png;*.bmp" becomes "Images (*.png *.bmp)".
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

// Returns the former service so that the caller can put it back; null restores the Qt dialogs.
PromptService* PromptService::Install(PromptService* service) {
    PromptService* previous = g_installed;
    g_installed = service;
    return previous;
}

Answer QtPrompt::ShowMessage(QWidget* parent, const QString& title, const QString& text,
                             Buttons buttons, Icon icon) {
    QMessageBox box(ToQt(icon), title, text, QMessageBox::NoButton, parent);
    // A button that is not part of the requested set stays null, which the choices below rely on.
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    if (buttons == Buttons::Ok || buttons == Buttons::OkCancel)
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) {
        yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    }
    if (buttons == Buttons::OkCancel || buttons == Buttons::YesNoCancel)
        cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    // Enter answers OK or Yes, whichever the box has.
    box.setDefaultButton(ok ? ok : yes);
    // Escape and the close button count as Cancel if there is one, otherwise as No.
    if (cancel)
        box.setEscapeButton(cancel);
    else if (no)
        box.setEscapeButton(no);
    box.exec();
    const auto* clicked = box.clickedButton();
    // The null test matters: without it, a box closed with no clicked button would match a button
    // that was never added and answer Yes.
    if (clicked && clicked == yes) return Answer::Yes;
    if (clicked && clicked == no) return Answer::No;
    if (clicked && clicked == ok) return Answer::Ok;
    // With no known button clicked, the answer is the mildest the set allows: Ok, No or Cancel.
    if (buttons == Buttons::Ok) return Answer::Ok;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

QString QtPrompt::AskOpenFile(QWidget* parent, const QString& initialName, const QString& filter) {
    // Overwrite confirmation concerns saving only, so the last argument has no effect here.
    return RunFileDialog(parent, QFileDialog::AcceptOpen, initialName, filter, QString(), true);
}

QString QtPrompt::AskSaveFile(QWidget* parent, const QString& initialName, const QString& filter,
                              const QString& defaultSuffix, bool confirmOverwrite) {
    return RunFileDialog(parent, QFileDialog::AcceptSave, initialName, filter, defaultSuffix,
                         confirmOverwrite);
}

void SetMessageTitle(const QString& title) {
    Title() = title;
}

QString MessageTitle() {
    // Looked up for each message, so a later SetMessageTitle takes effect at once, and an empty
    // title brings back the application's name.
    return Title().isEmpty() ? QApplication::applicationDisplayName() : Title();
}

Answer MessageBox(const QString& text, Buttons buttons, Icon icon, QWidget* parent) {
    // Ties the box to the window in use; with no active window the parent stays null.
    if (!parent) parent = QApplication::activeWindow();
    return PromptService::Current().ShowMessage(parent, MessageTitle(), text, buttons, icon);
}

QString OpenFileName(QWidget* parent, const QString& initialName, const QString& filter) {
    return PromptService::Current().AskOpenFile(parent, initialName, filter);
}

QString SaveFileName(QWidget* parent, const QString& initialName, const QString& filter,
                     const QString& defaultSuffix, bool confirmOverwrite) {
    return PromptService::Current().AskSaveFile(parent, initialName, filter, defaultSuffix,
                                                confirmOverwrite);
}

}  // namespace lab
