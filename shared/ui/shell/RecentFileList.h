#pragma once

// The most recently used files, kept in the program's profile (QSettings group
// "Recent File List", keys File1..FileN, most recent first).
//
//     lab::RecentFileList mru(4);              // default profile of the application
//     lab::RecentFileList mru(4, iniPath);     // a given file (tests)
//     mru.Add(path);                           // after a successful open or save
//     mru.Remove(path);                        // when an entry can no longer be opened

#include <QString>
#include <QStringList>

namespace lab {

class RecentFileList {
public:
    explicit RecentFileList(int size, QString iniPath = QString());

    const QStringList& Files() const { return m_files; }
    void Add(const QString& path);
    void Remove(const QString& path);
    // The menu text of entry index: "&1 name" (the name without its folder when it is long).
    QString MenuText(int index) const;

private:
    void Save() const;

    int m_size;
    QString m_iniPath;
    QStringList m_files;
};

}  // namespace lab
