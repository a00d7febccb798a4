#pragma once

// The windows in the language the command line and the environment choose, the same for both
// programs: each program's test derives from InterfaceLanguageTest<ItsDesktopFixture>, which
// installs the language as the program's start does, before the fixture builds the windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>

#include <ostream>

#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/InterfaceLanguage.h"
#include "shared/ui/shell/GuiArguments.h"
#include "shared/ui/shell/StandardCommands.h"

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

}  // namespace desktop
