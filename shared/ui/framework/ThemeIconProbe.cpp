#include "shared/ui/framework/ThemeIconProbe.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

namespace lab {
namespace {

constexpr quint32 END_OF_CHAIN = 0xffffffffu;

bool Read32(const QByteArray& data, quint32 at, quint32* value) {
    if (at > static_cast<quint32>(data.size()) || data.size() - at < 4) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    *value = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
    return true;
}

// The NUL-terminated string at `at`, or false when it runs past the end.
bool ReadString(const QByteArray& data, quint32 at, QByteArray* text) {
    if (at >= static_cast<quint32>(data.size())) return false;
    const qsizetype end = data.indexOf('\0', at);
    if (end < 0) return false;
    *text = data.mid(at, end - at);
    return true;
}

// GTK's hash of icon names (signed characters).
quint32 IconNameHash(const QByteArray& name) {
    if (name.isEmpty()) return 0;
    quint32 h = static_cast<quint32>(static_cast<qint32>(static_cast<signed char>(name[0])));
    for (qsizetype i = 1; i < name.size(); ++i)
        h = (h << 5) - h + static_cast<quint32>(static_cast<signed char>(name[i]));
    return h;
}

// The folder names a cache lists, empty on a malformed list.
bool CachedFolders(const QByteArray& cache, QList<QByteArray>* folders) {
    quint32 listAt = 0;
    quint32 count = 0;
    if (!Read32(cache, 8, &listAt) || !Read32(cache, listAt, &count)) return false;
    if (count > static_cast<quint32>(cache.size()) / 4) return false;
    for (quint32 i = 0; i < count; ++i) {
        quint32 at = 0;
        QByteArray folder;
        if (!Read32(cache, listAt + 4 + 4 * i, &at) || !ReadString(cache, at, &folder))
            return false;
        folders->append(folder);
    }
    return true;
}

// "document-new" also stands for "document" when the theme has no "document-new".
QStringList ShortenedForms(const QString& name) {
    QStringList forms{name};
    QString form = name;
    for (qsizetype dash = form.lastIndexOf(u'-'); dash > 0; dash = form.lastIndexOf(u'-')) {
        form.truncate(dash);
        forms << form;
    }
    return forms;
}

// Desktops whose platform theme draws theme icons through its own engine, which may look
// elsewhere than the caches read here.
bool PlatformThemeHasOwnIcons() {
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    return desktop.contains(QLatin1String("KDE"), Qt::CaseInsensitive) ||
           (!chosen.isEmpty() && chosen != QLatin1String("gtk3") &&
            chosen != QLatin1String("xdgdesktopportal") && chosen != QLatin1String("gnome") &&
            chosen != QLatin1String("generic"));
}

// The themes the named theme inherits, from its index's "Inherits=" line.
QStringList InheritedThemes(const QString& indexPath) {
    QFile index(indexPath);
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList parents;
    bool inHeader = false;
    while (!index.atEnd()) {
        const QByteArray line = index.readLine().trimmed();
        if (line.startsWith('[')) {
            if (inHeader) break;  // the header group is over
            inHeader = line == "[Icon Theme]";
        } else if (inHeader && line.startsWith("Inherits")) {
            const qsizetype eq = line.indexOf('=');
            if (eq < 0) continue;
            for (const QByteArray& parent : line.mid(eq + 1).split(','))
                if (!parent.trimmed().isEmpty()) parents << QString::fromUtf8(parent.trimmed());
        }
    }
    return parents;
}

}  // namespace

CacheAnswer LookUpIconCache(const QByteArray& cache, const QByteArray& name) {
    if (cache.size() < 12 || cache[0] != 0 || cache[1] != 1) return CacheAnswer::Unreadable;
    quint32 hashAt = 0;
    quint32 buckets = 0;
    if (!Read32(cache, 4, &hashAt) || !Read32(cache, hashAt, &buckets) || buckets == 0)
        return CacheAnswer::Unreadable;
    quint32 entry = 0;
    if (!Read32(cache, hashAt + 4 + 4 * (IconNameHash(name) % buckets), &entry))
        return CacheAnswer::Unreadable;
    // A corrupt chain could loop; no chain is longer than the cache has entries.
    for (quint32 steps = 0; entry != END_OF_CHAIN; ++steps) {
        quint32 next = 0;
        quint32 nameAt = 0;
        QByteArray entryName;
        if (steps > static_cast<quint32>(cache.size()) / 12 || !Read32(cache, entry, &next) ||
            !Read32(cache, entry + 4, &nameAt) || !ReadString(cache, nameAt, &entryName))
            return CacheAnswer::Unreadable;
        if (entryName == name) return CacheAnswer::Has;
        entry = next;
    }
    return CacheAnswer::Lacks;
}

ThemeIconProbe::ThemeIconProbe() {
    m_usable = Load();
}

bool ThemeIconProbe::Load() {
    if (PlatformThemeHasOwnIcons()) return false;
    const QStringList searchPaths = QIcon::themeSearchPaths();
    QStringList themes;
    if (!QIcon::themeName().isEmpty()) themes << QIcon::themeName();
    for (qsizetype i = 0; i < themes.size(); ++i)  // grows as parents are found
        for (const QString& path : searchPaths)
            for (const QString& parent : InheritedThemes(path + u'/' + themes[i] + "/index.theme"))
                if (!themes.contains(parent)) themes << parent;
    for (const QString& last : {QIcon::fallbackThemeName(), QStringLiteral("hicolor")})
        if (!last.isEmpty() && !themes.contains(last)) themes << last;
    for (const QString& theme : themes)
        for (const QString& path : searchPaths)
            if (!LoadThemeFolder(path + u'/' + theme)) return false;
    m_fallbackFolders = QIcon::fallbackSearchPaths();
    return true;
}

// False when Qt would search the folder file by file (no cache it trusts).
bool ThemeIconProbe::LoadThemeFolder(const QString& folder) {
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir()) return true;  // Qt skips it too
    const QFileInfo cacheInfo(folder + QStringLiteral("/icon-theme.cache"));
    if (!cacheInfo.exists()) return false;
    const QDateTime cacheTime = cacheInfo.lastModified();
    if (cacheTime < folderInfo.lastModified()) return false;
    QFile file(cacheInfo.filePath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray cache = file.readAll();
    QList<QByteArray> folders;
    if (!CachedFolders(cache, &folders)) return false;
    // A folder changed after the cache was written makes Qt ignore the cache.
    for (const QByteArray& sub : folders)
        if (cacheTime < QFileInfo(folder + u'/' + QString::fromUtf8(sub)).lastModified())
            return false;
    m_caches.push_back(std::move(cache));
    return true;
}

bool ThemeIconProbe::MayProvide(const QString& name) const {
    if (!m_usable) return true;
    for (const QString& form : ShortenedForms(name)) {
        const QByteArray key = form.toUtf8();
        for (const QByteArray& cache : m_caches)
            if (LookUpIconCache(cache, key) != CacheAnswer::Lacks) return true;
        for (const QString& folder : m_fallbackFolders)
            for (const char* suffix : {".png", ".svg", ".xpm"})
                if (QFileInfo::exists(folder + u'/' + form + QLatin1String(suffix))) return true;
    }
    return false;
}

}  // namespace lab
