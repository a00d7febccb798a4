/*
 * Checks that a probe of GTK icon caches denies an icon only when the theme really cannot supply
 * it, and that command icons look the same as through Qt's own lookup. The fixture points Qt's
 * process-wide icon settings at a temporary folder and restores them afterwards. A test writes a
 * theme, usually caches it, selects it by name and only then builds a probe; after a change to
 * files or settings it builds a new one. A wrong "maybe" merely costs a search, but a wrong "no"
 * would hide an icon, so doubtful cases must answer "maybe".
 */
#include "shared/ui/framework/ThemeIconProbe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "shared/ui/framework/CommandIcons.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/support/TestPaths.h"

namespace {

using lab::CacheAnswer;
using lab::LookUpIconCache;
using lab::ThemeIconProbe;

constexpr QRgb MAGENTA = 0xffff00ff;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Icon themes under a private search path, their caches written by GTK's own tool.
class ThemeIconProbeTest : public ::testing::Test {
protected:
    // The old settings are saved before being overwritten. Both environment variables are cleared
    // because the desktop they name can make the probe answer "maybe" for everything, which would
    // defeat the tests that expect "no".
    void SetUp() override {
        m_tool = QStandardPaths::findExecutable(QStringLiteral("gtk-update-icon-cache"));
        if (m_tool.isEmpty()) GTEST_SKIP() << "gtk-update-icon-cache is not installed";
        m_paths = QIcon::themeSearchPaths();
        m_fallbacks = QIcon::fallbackSearchPaths();
        m_name = QIcon::themeName();
        m_desktop = qgetenv("XDG_CURRENT_DESKTOP");
        m_platformTheme = qgetenv("QT_QPA_PLATFORMTHEME");
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("QT_QPA_PLATFORMTHEME");
        m_root = QString::fromStdString(labtest::TempDir()) + QStringLiteral("/icons");
        QIcon::setThemeSearchPaths({m_root});
        QIcon::setFallbackSearchPaths({});
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp. Nothing was saved then, so restoring would
        // overwrite the real settings with empty ones.
        if (m_tool.isEmpty()) return;
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setFallbackSearchPaths(m_fallbacks);
        QIcon::setThemeName(m_name);
        qputenv("XDG_CURRENT_DESKTOP", m_desktop);
        qputenv("QT_QPA_PLATFORMTHEME", m_platformTheme);
    }

    // A theme with solid magenta 16x16 icons of the given names.
    QString MakeTheme(const QString& name, const QStringList& icons,
                      const QString& inherits = QString()) {
        const QString dir = m_root + u'/' + name;
        EXPECT_TRUE(QDir().mkpath(dir + QStringLiteral("/16x16/actions")));
        QFile index(dir + QStringLiteral("/index.theme"));
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        QByteArray text = "[Icon Theme]\nName=" + name.toUtf8() + "\n";
        if (!inherits.isEmpty()) text += "Inherits=" + inherits.toUtf8() + "\n";
        text += "Directories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n";
        index.write(text);
        // Closing flushes the text to disk, so that the cache tool and Qt can read the index.
        index.close();
        QImage solid(16, 16, QImage::Format_ARGB32);
        solid.fill(MAGENTA);
        for (const QString& icon : icons)
            EXPECT_TRUE(solid.save(dir + QStringLiteral("/16x16/actions/") + icon + ".png"));
        return dir;
    }
    void WriteCache(const QString& dir) {
        // Call this after the icons are saved: a cache older than a change in its folders no
        // longer counts as current. The -f option rebuilds it even if one exists.
        EXPECT_EQ(QProcess::execute(m_tool, {QStringLiteral("-f"), QStringLiteral("-q"), dir}), 0);
        ASSERT_TRUE(QFile::exists(dir + QStringLiteral("/icon-theme.cache")));
    }

    QString m_tool;
    QString m_root;
    QStringList m_paths;
    QStringList m_fallbacks;
    QString m_name;
    QByteArray m_desktop;
    QByteArray m_platformTheme;
};

TEST_F(ThemeIconProbeTest, CacheLookUpFindsTheCachedNamesOnly) {
    const QString dir = MakeTheme(QStringLiteral("labtest"),
                                  {QStringLiteral("document-open"), QStringLiteral("zoom-in")});
    WriteCache(dir);
    const QByteArray cache = ReadAll(dir + QStringLiteral("/icon-theme.cache"));
    struct Case {
        const char* name;
        CacheAnswer answer;
    };
    // Only whole names match: "document" is a mere prefix of a cached name and "zoom-in-x" extends
    // one, so both are lacking.
    const Case cases[] = {{"document-open", CacheAnswer::Has},   {"zoom-in", CacheAnswer::Has},
                          {"document-save", CacheAnswer::Lacks}, {"document", CacheAnswer::Lacks},
                          {"zoom-in-x", CacheAnswer::Lacks},     {"", CacheAnswer::Lacks}};
    for (const Case& c : cases) EXPECT_EQ(LookUpIconCache(cache, c.name), c.answer) << c.name;
}

TEST_F(ThemeIconProbeTest, DamagedCachesAreNeverReadAsLackingTheName) {
    const QString dir = MakeTheme(QStringLiteral("labtest"), {QStringLiteral("document-open")});
    WriteCache(dir);
    const QByteArray cache = ReadAll(dir + QStringLiteral("/icon-theme.cache"));
    QByteArray otherVersion = cache;
    // The header is big-endian: a 16-bit major version, a 16-bit minor version, then 32-bit
    // offsets. Byte 1 is therefore the low byte of the major version, and 0x7f in byte 4 moves the
    // hash table offset to about 2 GB, far past the end. The 10-byte cut below ends inside the
    // 12-byte header.
    otherVersion[1] = 2;
    QByteArray badHashOffset = cache;
    badHashOffset[4] = '\x7f';
    const QByteArray damaged[] = {QByteArray(), QByteArray("not a cache at all"), cache.left(10),
                                  otherVersion, badHashOffset};
    // The theme has no "document-save", so an intact cache would answer Lacks; only the damage can
    // change that.
    for (const QByteArray& bytes : damaged)
        EXPECT_NE(LookUpIconCache(bytes, "document-save"), CacheAnswer::Lacks) << bytes.size();
}

TEST_F(ThemeIconProbeTest, AnswersNoOnlyWhereEveryThemeFolderHasACurrentCache) {
    WriteCache(MakeTheme(QStringLiteral("base"), {QStringLiteral("document-open")}));
    WriteCache(
        MakeTheme(QStringLiteral("labtest"), {QStringLiteral("zoom-in")}, QStringLiteral("base")));
    QIcon::setThemeName(QStringLiteral("labtest"));
    const ThemeIconProbe probe;
    EXPECT_TRUE(probe.MayProvide(QStringLiteral("zoom-in")));
    EXPECT_TRUE(probe.MayProvide(QStringLiteral("document-open")));  // inherited
    // Qt falls back on "document-open" for a name it lacks.
    EXPECT_TRUE(probe.MayProvide(QStringLiteral("document-open-recent")));
    // Dropping the last part leaves "document", which neither theme has, so Qt's shortened lookup
    // finds nothing either.
    EXPECT_FALSE(probe.MayProvide(QStringLiteral("document-save")));
    EXPECT_FALSE(probe.MayProvide(QStringLiteral("help-about")));

    // An icon added after the cache was written: Qt searches the folders, so must we.
    QImage(16, 16, QImage::Format_ARGB32).save(m_root + "/base/16x16/actions/help-about.png");
    EXPECT_TRUE(ThemeIconProbe().MayProvide(QStringLiteral("help-about")));
}

TEST_F(ThemeIconProbeTest, WithoutACacheOrWithAFallbackFileTheAnswerIsMaybe) {
    MakeTheme(QStringLiteral("labtest"), {QStringLiteral("zoom-in")});
    QIcon::setThemeName(QStringLiteral("labtest"));
    EXPECT_TRUE(ThemeIconProbe().MayProvide(QStringLiteral("document-save")));

    WriteCache(m_root + QStringLiteral("/labtest"));
    // This "no" is the baseline: the steps below each add one reason for "maybe" to the same theme
    // and name.
    EXPECT_FALSE(ThemeIconProbe().MayProvide(QStringLiteral("document-save")));
    const QString pixmaps = QString::fromStdString(labtest::TempDir()) + "/pixmaps";
    ASSERT_TRUE(QDir().mkpath(pixmaps));
    ASSERT_TRUE(QImage(16, 16, QImage::Format_ARGB32).save(pixmaps + "/document-save.png"));
    QIcon::setFallbackSearchPaths({pixmaps});
    EXPECT_TRUE(ThemeIconProbe().MayProvide(QStringLiteral("document-save")));

    // A desktop whose platform theme has its own icon loader is always asked.
    QIcon::setFallbackSearchPaths({});
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    EXPECT_TRUE(ThemeIconProbe().MayProvide(QStringLiteral("document-save")));
}

TEST_F(ThemeIconProbeTest, CommandIconsShowTheSameIconWhicheverWayTheThemeIsRead) {
    WriteCache(MakeTheme(QStringLiteral("labtest"), {QStringLiteral("document-open")}));
    QIcon::setThemeName(QStringLiteral("labtest"));
    using lab::IconProgram;
    // The map is keyed by command id, and at() throws for a missing one, which fails the test.
    const std::map<int, QIcon> icons = lab::CommandIcons(IconProgram::Bench);
    // The theme's own icon where the cache has it...
    EXPECT_EQ(icons.at(lab::ID_FILE_OPEN).pixmap(16, 16).toImage().pixel(8, 8), MAGENTA);
    // ...the bundled drawing, exactly, where it has not.
    const QImage save = icons.at(lab::ID_FILE_SAVE).pixmap(16, 16).toImage();
    // Compared twice: with the bundled drawing itself, and with what Qt's fromTheme gives when it
    // searches the theme and falls back on that drawing.
    EXPECT_EQ(save,
              QIcon(QStringLiteral(":/icons/actions/document-save.svg")).pixmap(16, 16).toImage());
    EXPECT_EQ(save, QIcon::fromTheme(QStringLiteral("document-save"),
                                     QIcon(QStringLiteral(":/icons/actions/document-save.svg")))
                        .pixmap(16, 16)
                        .toImage());
}

}  // namespace
