#pragma once

// The windows in the language the command line and the environment choose, the same for both
// programs: each program's test derives from InterfaceLanguageTest<ItsDesktopFixture>, which
// installs the language as the program's start does, before the fixture builds the windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <ostream>

#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/InterfaceLanguage.h"
#include "shared/ui/shell/GuiArguments.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/desktop/DesktopSession.h"

namespace desktop {

struct LanguageCase {
    const char* name;
    QStringList options;           // the command line after the program's name
    const char* languageVariable;  // LANGUAGE
    const char* fileMenu;          // title of the first menu, opened with Alt+F
    const char* newEntry;          // its "new document" entry
    const char* viewMenu;          // title of the second menu, opened with a click
    const char* toolbarEntry;
};

inline void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

inline const LanguageCase LANGUAGE_CASES[] = {
    {"english", {"--lang", "en"}, "fr", "&File", "&New\tCtrl+N", "&View", "&Toolbar"},
    {"french",
     {"--lang", "fr"},
     "en_US",
     "&Fichier",
     "&Nouveau\tCtrl+N",
     "&Affichage",
     "&Barre d'outils"},
    {"englishEnvironment", {}, "en_GB:fr", "&File", "&New\tCtrl+N", "&View", "&Toolbar"},
};

template <class Fixture>
class InterfaceLanguageTest : public Fixture, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        const LanguageCase& c = this->GetParam();
        qputenv("LANGUAGE", c.languageVariable);
        const lab::GuiArguments args = lab::ParseGuiArguments(QStringList{"program"} + c.options);
        ASSERT_TRUE(args.unknown.isEmpty());
        // The tests run from the build tree: its catalogue, as the programs find it there.
        ASSERT_TRUE(lab::InstallInterfaceLanguage(lab::ChooseLanguage(args.language),
                                                  {QStringLiteral(LAB_TEST_CATALOGUE_DIR)}));
        Fixture::SetUp();
    }

    // The file menu opened with its key and the view menu with a click both show the
    // language's texts; `program` names the picture of the open file menu.
    void ExpectMenusInTheLanguage(const char* program) {
        auto& desk = this->desk;
        const LanguageCase& c = this->GetParam();
        ASSERT_TRUE(desk.Key("alt+f"));
        ASSERT_TRUE(this->WaitForMenu(QString::fromUtf8(c.fileMenu)))
            << "no " << c.fileMenu << " menu after Alt+F";
        QAction* entry = lab::FindCommand(this->OpenMenu(), lab::ID_FILE_NEW);
        if (!entry) entry = lab::FindCommand(&this->Frame(), lab::ID_FILE_NEW);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(), QString::fromUtf8(c.newEntry));
        desk.Settle(200);
        desk.Screenshot(desk.ShotPath(QStringLiteral("language-%1-%2.png").arg(program, c.name)));
        ASSERT_TRUE(desk.Key("Escape"));
        ASSERT_TRUE(desk.Key("Escape"));
        ASSERT_TRUE(this->WaitForNoMenu());

        QMenuBar* bar = this->Frame().menuBar();
        QAction* view = nullptr;
        for (QAction* top : bar->actions())
            if (top->text() == QString::fromUtf8(c.viewMenu)) view = top;
        ASSERT_NE(view, nullptr) << "no " << c.viewMenu << " menu";
        desk.Click(bar, bar->actionGeometry(view).center());
        ASSERT_TRUE(this->WaitForMenu(QString::fromUtf8(c.viewMenu)));
        QAction* toolbar = lab::FindCommand(&this->Frame(), lab::ID_VIEW_TOOLBAR);
        ASSERT_NE(toolbar, nullptr);
        EXPECT_EQ(toolbar->text(), QString::fromUtf8(c.toolbarEntry));
        EXPECT_TRUE(this->OpenMenu()->actions().contains(toolbar));
        ASSERT_TRUE(desk.Key("Escape"));
        EXPECT_TRUE(this->WaitForNoMenu());
    }
};

// The titles of the top-level windows the window manager lists, as another program reads them.
inline QStringList ManagedTitles() {
    const auto run = [](const QStringList& args) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), args);
        return xprop.waitForFinished(5000) ? QString::fromUtf8(xprop.readAllStandardOutput())
                                           : QString();
    };
    QStringList titles;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    static const QRegularExpression name(QStringLiteral("= \"(.*)\""));
    const QString list = run({"-root", "_NET_CLIENT_LIST"});
    for (auto it = id.globalMatch(list); it.hasNext();) {
        const auto title = name.match(run({"-id", it.next().captured(), "_NET_WM_NAME"}));
        if (title.hasMatch()) titles << title.captured(1);
    }
    return titles;
}

// The real program, started with `options` on this desktop, frames a window whose title starts
// with `title` (found through the catalogue beside the executable for English); Alt+F then opens
// its file menu, kept in a picture named `shot`.
inline void ExpectRealProgramTitle(DesktopSession& desk, const QString& program,
                                   const QStringList& options, const QString& title,
                                   const QString& shot) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(env);
    process.start(program, options + QStringList{"--simulate"});
    ASSERT_TRUE(process.waitForStarted(10000));
    const bool shown = desk.WaitUntil(
        [&] {
            for (const QString& t : ManagedTitles())
                if (t.startsWith(title)) return true;
            return false;
        },
        20000);
    if (shown) {
        desk.Settle(500);
        desk.Key("alt+f");
        desk.Settle(800);
        desk.Screenshot(desk.ShotPath(shot));
    }
    process.kill();
    process.waitForFinished(10000);
    EXPECT_TRUE(shown) << "no window titled " << title.toStdString() << " among "
                       << ManagedTitles().join(" | ").toStdString();
}

}  // namespace desktop
