#pragma once

// Where a program's file dialogs start: in the current document's folder, else in the folder
// last used by that program, which its settings keep between runs. The main window serves
// this for every dialog opened over it; the prompt service asks the window above the
// dialog's parent.
//
//     lab::FileDialogFolders* folders = lab::FoldersFor(parent);
//     QString start = folders ? folders->StartFolder() : QString();
//     ... after the user chose a file:
//     if (folders) folders->FolderUsed(QFileInfo(path).absolutePath());

#include <QString>

class QWidget;

namespace lab {

class FileDialogFolders {
public:
    virtual ~FileDialogFolders() = default;
    virtual QString StartFolder() const = 0;
    virtual void FolderUsed(const QString& folder) = 0;
};

// The first widget from parent upwards that serves the folders; without a parent, the active
// window or else the first top-level window that does; nullptr when none does.
FileDialogFolders* FoldersFor(QWidget* parent);

// The folder last used, kept in the profile (QSettings group "Settings", key "LastFolder"):
// iniPath "" is the program's own profile, as for the recent files.
class LastFolderSetting {
public:
    explicit LastFolderSetting(QString iniPath = QString());
    // "" when none was kept or the folder is gone.
    QString Folder() const;
    void Remember(const QString& folder);

private:
    QString m_iniPath;
};

}  // namespace lab
