#pragma once

// Whether the desktop's icon theme may hold an icon of a given name, answered from the
// themes' icon caches (icon-theme.cache) instead of the full theme parse Qt makes on its
// first theme lookup, which takes over ten milliseconds for hicolor's index alone.
//
// The answer "no" is given only when Qt's own lookup would find nothing either: every theme
// folder Qt would search (the theme, the themes it inherits, hicolor) has a cache that Qt
// would trust and that lacks the name and its shortened forms ("document-new", "document"),
// and no fallback folder holds such a file. Anything else (a folder without a current cache,
// an unreadable cache, a desktop whose platform theme loads icons its own way) is "maybe",
// and the caller asks Qt.
//
//     const ThemeIconProbe probe;
//     QIcon icon = probe.MayProvide(name) ? QIcon::fromTheme(name, bundled) : bundled;

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace lab {

// What a GTK icon cache says about one icon name.
enum class CacheAnswer { Has, Lacks, Unreadable };

// Looks name up in the bytes of an icon-theme.cache.
CacheAnswer LookUpIconCache(const QByteArray& cache, const QByteArray& name);

class ThemeIconProbe {
public:
    // Reads QIcon's theme name and search paths as they are now.
    ThemeIconProbe();

    bool MayProvide(const QString& name) const;

private:
    bool Load();
    bool LoadThemeFolder(const QString& folder);

    bool m_usable = false;  // false: every answer is "maybe"
    std::vector<QByteArray> m_caches;
    QStringList m_fallbackFolders;
};

}  // namespace lab
