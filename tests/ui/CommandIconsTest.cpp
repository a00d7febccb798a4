/*
 * Checks the way from a command number to its icon: each program maps its own numbers to icon
 * names, and each name needs a drawing bundled in the resources. A small theme written to a
 * temporary folder, its icons solid magenta, tells whether an icon came from the theme or from the
 * bundle. Qt's theme settings hold for the whole process, so the fixture saves and restores them.
 */
#include "shared/ui/framework/CommandIcons.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <set>
#include <string>

#include "shared/ui/shell/ProgramIcon.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/support/TestPaths.h"

namespace {

using lab::CommandIcon;
using lab::CommandIconName;
using lab::IconProgram;

// Mirrors the layout of the resources: a theme name such as document-open lies under actions, and
// a program's own such as lab-regression under commands.
QString BundledPath(const char* name) {
    return QStringLiteral(":/icons/%1/%2.svg")
        .arg(lab::IsThemeIconName(name) ? "actions" : "commands", name);
}

// One pixel is enough to recognise the test theme, whose icons are a single colour throughout.
QRgb Centre(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}

TEST(CommandIconsTest, EveryNamedIconHasAValidBundledDrawing) {
    std::set<std::string> names;
    // Tries each number from 1 to 65535 instead of a list, so an icon added later is covered too;
    // the set merges names that several commands share.
    for (IconProgram program : {IconProgram::Bench, IconProgram::Pattern})
        for (int id = 1; id < 65536; ++id)
            if (const char* name = CommandIconName(program, id)) names.insert(name);
    // Keeps the test from passing on an empty set, where the loop below would check nothing.
    EXPECT_GE(names.size(), 25u);
    for (const std::string& name : names) {
        const QString path = BundledPath(name.c_str());
        ASSERT_TRUE(QFile::exists(path)) << name;
        QSvgRenderer svg(path);
        EXPECT_TRUE(svg.isValid()) << name;
        EXPECT_EQ(svg.viewBox(), QRect(0, 0, 16, 16)) << name;
    }
    for (const char* app : {":/icons/apps/fr.vexlab.vex.svg", ":/icons/apps/fr.vexlab.goniax.svg"})
        EXPECT_TRUE(QSvgRenderer(QString::fromLatin1(app)).isValid()) << app;
}

TEST(CommandIconsTest, EachProgramNamesItsOwnNumbers) {
    struct Case {
        IconProgram program;
        int id;
        const char* name;  // nullptr: no icon
    };
    // The same number can mean different commands: 32796 is the A/D card in one program and the
    // spreadsheet export in the other.
    const Case cases[] = {
        {IconProgram::Bench, 32796, "lab-adcard"},
        {IconProgram::Pattern, 32796, "lab-export-spreadsheet"},
        {IconProgram::Bench, 32797, "lab-acq-current"},
        {IconProgram::Pattern, 32797, "lab-regression"},
        {IconProgram::Bench, 32791, "lab-regression"},
        {IconProgram::Bench, 32794, "lab-curves"},
        {IconProgram::Pattern, 32794, "zoom-in"},
        {IconProgram::Bench, 32771, "zoom-in"},
        {IconProgram::Pattern, 32773, "zoom-fit-best"},
        {IconProgram::Pattern, lab::ID_FILE_PRINT, "document-print"},
        {IconProgram::Bench, lab::ID_APP_ABOUT, "help-about"},
        {IconProgram::Bench, 32805, nullptr},  // copy/paste is the pattern program's
        {IconProgram::Pattern, 32791, nullptr},
        {IconProgram::Bench, lab::ID_FILE_MRU_FILE1, nullptr},
    };
    for (const Case& c : cases) {
        const char* name = CommandIconName(c.program, c.id);
        if (!c.name) {
            EXPECT_EQ(name, nullptr) << c.id;
            EXPECT_TRUE(CommandIcon(c.program, c.id).isNull()) << c.id;
            continue;
        }
        ASSERT_NE(name, nullptr) << c.id;
        EXPECT_STREQ(name, c.name) << c.id;
        EXPECT_EQ(lab::CommandIcons(c.program).count(c.id), 1u) << c.id;
    }
}

// A theme that has a solid magenta document-open and lab-regression.
class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the first assertion, because TearDown runs even when SetUp fails and would
        // otherwise restore empty values.
        savedPaths = QIcon::themeSearchPaths();
        savedName = QIcon::themeName();
        const QString root = QString::fromStdString(labtest::TempDir()) + "/icons";
        const QString theme = root + "/labtest";
        ASSERT_TRUE(QDir().mkpath(theme + "/16x16/actions"));
        QFile index(theme + "/index.theme");
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write(
            "[Icon Theme]\nName=labtest\nDirectories=16x16/actions\n\n"
            "[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage solid(16, 16, QImage::Format_ARGB32);
        solid.fill(MAGENTA);
        // The theme offers lab-regression too, so a test can show that the program's own drawing
        // is kept even where a theme has that name.
        for (const char* name : {"document-open", "lab-regression"})
            ASSERT_TRUE(solid.save(theme + "/16x16/actions/" + name + ".png"));
        // Only the temporary folder is searched, so the host's themes cannot affect the result.
        // Each test then picks the theme name itself.
        QIcon::setThemeSearchPaths({root});
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(savedPaths);
        QIcon::setThemeName(savedName);
    }
    // Opaque, with full red and blue and no green.
    static constexpr QRgb MAGENTA = 0xffff00ff;
    QStringList savedPaths;
    QString savedName;
};

TEST_F(ThemeTest, StandardCommandsTakeTheThemesIconAndOwnCommandsKeepTheirDrawing) {
    QIcon::setThemeName(QStringLiteral("labtest"));
    EXPECT_EQ(Centre(CommandIcon(IconProgram::Bench, lab::ID_FILE_OPEN)), MAGENTA);
    EXPECT_NE(Centre(CommandIcon(IconProgram::Bench, 32791)), MAGENTA);
    EXPECT_EQ(CommandIcon(IconProgram::Bench, 32791).pixmap(16, 16).toImage(),
              QIcon(BundledPath("lab-regression")).pixmap(16, 16).toImage());
}

TEST_F(ThemeTest, WithoutAThemeTheBundledDrawingStandsIn) {
    // No such theme lies in the search path, so the bundled drawing has to be used although the
    // magenta one is still on disk.
    QIcon::setThemeName(QStringLiteral("absent"));
    const QImage shown =
        CommandIcon(IconProgram::Pattern, lab::ID_FILE_OPEN).pixmap(16, 16).toImage();
    EXPECT_NE(shown.pixel(8, 8), MAGENTA);
    EXPECT_EQ(shown, QIcon(BundledPath("document-open")).pixmap(16, 16).toImage());
    EXPECT_FALSE(shown.isNull());
}

}  // namespace
