#include "shared/ui/shell/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace lab {
namespace {

const QString GROUP = QStringLiteral("Recent File List");

std::unique_ptr<QSettings> Open(const QString& iniPath) {
    if (iniPath.isEmpty()) return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

bool SameFile(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

}  // namespace

RecentFileList::RecentFileList(int size, QString iniPath)
    : m_size(size), m_iniPath(std::move(iniPath)) {
    auto settings = Open(m_iniPath);
    settings->beginGroup(GROUP);
    for (int i = 1; i <= m_size; ++i) {
        const QString file = settings->value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty()) m_files << file;
    }
}

void RecentFileList::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    Remove(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_size) m_files.removeLast();
    Save();
}

void RecentFileList::Remove(const QString& path) {
    for (qsizetype i = m_files.size() - 1; i >= 0; --i)
        if (SameFile(m_files[i], path)) m_files.removeAt(i);
    Save();
}

QString RecentFileList::MenuText(int index) const {
    if (index < 0 || index >= m_files.size()) return {};
    QString shown = QDir::toNativeSeparators(m_files[index]);
    if (shown.size() > 40) shown = QFileInfo(m_files[index]).fileName();
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

void RecentFileList::Save() const {
    auto settings = Open(m_iniPath);
    settings->beginGroup(GROUP);
    for (int i = 1; i <= m_size; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        if (i <= m_files.size())
            settings->setValue(key, m_files[i - 1]);
        else
            settings->remove(key);
    }
}

}  // namespace lab
