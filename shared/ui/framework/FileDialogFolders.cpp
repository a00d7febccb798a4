/*
 * Finds the widget that serves start folders by walking up the parents, and keeps the last used
 * folder in QSettings. The settings object lives for one statement, and its destruction writes out
 * a changed value. The stored folder is checked again at each read, so one that has since vanished
 * reads as empty.
 */
#include "shared/ui/framework/FileDialogFolders.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>
#include <memory>

namespace lab {
namespace {

const QString KEY = QStringLiteral("Settings/LastFolder");

std::unique_ptr<QSettings> Open(const QString& iniPath) {
    if (iniPath.isEmpty()) return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

FileDialogFolders* FromChain(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* folders = dynamic_cast<FileDialogFolders*>(widget)) return folders;
    return nullptr;
}

}  // namespace

FileDialogFolders* FoldersFor(QWidget* parent) {
    // A given parent decides alone: when nothing in its chain serves folders the result is null,
    // without trying the active window.
    if (parent) return FromChain(parent);
    if (FileDialogFolders* folders = FromChain(QApplication::activeWindow())) return folders;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* folders = dynamic_cast<FileDialogFolders*>(top)) return folders;
    return nullptr;
}

LastFolderSetting::LastFolderSetting(QString iniPath) : m_iniPath(std::move(iniPath)) {}

QString LastFolderSetting::Folder() const {
    const QString folder = Open(m_iniPath)->value(KEY).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void LastFolderSetting::Remember(const QString& folder) {
    // An unchanged folder costs no write to the settings.
    if (folder.isEmpty() || folder == Folder()) return;
    Open(m_iniPath)->setValue(KEY, folder);
}

}  // namespace lab
