#pragma once

// Message boxes and file dialogs of both programs, behind one replaceable service.
//
// Program code never builds a QMessageBox or QFileDialog itself; it calls the free functions
// below, which go to the installed service (QtPrompt, the real windows, by default):
//
//     lab::MessageBox("Format de fichier inattendu.");                       // OK only
//     if (lab::MessageBox(text, lab::Buttons::YesNo, lab::Icon::Question) == lab::Answer::Yes) ...
//     QString path = lab::OpenFileName(parent, "", "Fichiers (*.ban) | *.ban |Tous les fichiers
//     (*.*) | *.* ||"); QString path = lab::SaveFileName(parent, "Fichier.ban", filter, "ban"); //
//     "" = cancelled
//
// Filters are written in the framework form "Desc (*.x) | *.x |Desc 2 | *.y ||"; each
// description/pattern pair becomes one entry of the file dialog. The title of every message box
// is the application name set once at start-up with SetMessageTitle().
//
// Every file dialog starts in the current document's folder, else in the folder the program
// used last (FileDialogFolders.h). A name typed without extension gets the extension of the
// chosen filter entry ("*.txt" gives ".txt"; "*.*" none, then defaultSuffix if given), so a
// caller asking about an existing file asks about the name actually written.
//
// Tests install a ScriptedPrompt (ScriptedPrompt.h) so that nothing waits for a user.

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace lab {

// YesNoDefaultNo: "Oui" / "Non" with "Non" as the default button, for a question whose "Oui"
// loses something (a Return typed ahead must not answer it).
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Cancel, Yes, No };

struct FileFilter {
    QString description;
    QStringList patterns;
};

// Splits "Desc (*.x) | *.x |Tous les fichiers (*.*) | *.* ||" into its entries.
std::vector<FileFilter> ParseFileFilter(const QString& filter);
// The same entries in QFileDialog's form: each description followed by its patterns in
// parentheses unless the description already ends with them.
QStringList QtNameFilters(const QString& filter);

// The extension of filter entry index when it names exactly one ("*.txt" -> "txt"), else "".
QString FilterExtension(const QString& filter, int index);
// path with the chosen entry's extension (else defaultSuffix) appended when its name has none.
QString WithFilterExtension(const QString& path, const QString& filter, int index,
                            const QString& defaultSuffix = QString());

struct FileRequest {
    bool save = false;
    QString initialName;
    QString filter;
    QString defaultSuffix;
    // Save dialogs: the dialog itself asks before replacing a file. False when the caller asks
    // about an existing file itself, so the dialog must not ask as well.
    bool confirmOverwrite = false;
    QString folder;  // where the dialog starts; "" = the working folder
};

class PromptService {
public:
    virtual ~PromptService() = default;
    virtual Answer ShowMessage(QWidget* parent, const QString& title, const QString& text,
                               Buttons buttons, Icon icon) = 0;
    // Return the chosen path, or an empty string when the user cancels, and set filterIndex
    // to the filter entry chosen.
    virtual QString AskOpenFile(QWidget* parent, const FileRequest& request, int& filterIndex) = 0;
    virtual QString AskSaveFile(QWidget* parent, const FileRequest& request, int& filterIndex) = 0;

    static PromptService& Current();
    // Installs a service (nullptr restores the real windows); returns the previous one.
    static PromptService* Install(PromptService* service);
};

// The real windows, with French button texts.
class QtPrompt : public PromptService {
public:
    Answer ShowMessage(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                       Icon icon) override;
    QString AskOpenFile(QWidget* parent, const FileRequest& request, int& filterIndex) override;
    QString AskSaveFile(QWidget* parent, const FileRequest& request, int& filterIndex) override;
};

void SetMessageTitle(const QString& title);
QString MessageTitle();

Answer MessageBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::Information,
                  QWidget* parent = nullptr);
QString OpenFileName(QWidget* parent, const QString& initialName, const QString& filter);
QString SaveFileName(QWidget* parent, const QString& initialName, const QString& filter,
                     const QString& defaultSuffix = QString(), bool confirmOverwrite = true);

// Installs a service for the lifetime of the object (tests).
class ScopedPrompt {
public:
    explicit ScopedPrompt(PromptService& service) : m_previous(PromptService::Install(&service)) {}
    ~ScopedPrompt() { PromptService::Install(m_previous); }
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;

private:
    PromptService* m_previous;
};

}  // namespace lab
