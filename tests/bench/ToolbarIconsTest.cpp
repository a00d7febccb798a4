/*
 * Starts the whole bench application and checks the pictures it shows: toolbar drawings, icons of
 * menu commands, and the program icon on its windows. The fixture gives every test a fresh
 * application with its own profile, and shared helpers walk the main frame's toolbar and menus.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "bench/dialogs/CBenchSimPanel.h"

#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "shared/instruments/sim/SimEnvironment.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "shared/ui/shell/ProgramIcon.h"
#include "tests/support/IconChecks.h"
#include "tests/support/TestPaths.h"

namespace {

class BenchIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString dir = QString::fromStdString(labtest::TempDir());
        // The profile lies in a temporary folder, so the user's own settings neither affect the
        // test nor get changed.
        ASSERT_TRUE(app.InitInstance(QString(), {dir + "/profile.ini", false}));
    }
    vex::CShellApp app;
};

TEST_F(BenchIconsTest, ToolbarButtonsKeepTheirOrderAndEachShowsItsOwnDrawing) {
    labtest::ExpectToolbarIcons(app.MainFrame(), lab::IconProgram::Bench,
                                {57600, 57601, 57603, 57609, 57607, 0, 32771, 32773, 0, 32795,
                                 32796, 0, 32797, 32798, 0, 32791, 32830, 0, 57664});
}

TEST_F(BenchIconsTest, EveryOwnCommandOfTheDocumentMenusHasAnIcon) {
    // Compared as a set: a missing or extra command fails, the order of the menus does not matter.
    EXPECT_EQ(labtest::OwnMenuCommandsWithIcons(app.MainFrame()),
              (std::set<int>{32771, 32773, 32791, 32793, 32794, 32795, 32796, 32797, 32798, 32799,
                             32800, 32830, 32840, 32841}));
}

TEST_F(BenchIconsTest, EveryTopLevelWindowShowsTheProgramIcon) {
    const QImage program = lab::ProgramIcon(lab::IconProgram::Bench).pixmap(32).toImage();
    // These two checks give the later comparisons meaning: the icon must differ from the other
    // program's, and more than 500 of its 1024 pixels must be drawn, so blank images cannot pass
    // as equal.
    EXPECT_NE(program, lab::ProgramIcon(lab::IconProgram::Pattern).pixmap(32).toImage());
    EXPECT_GT(labtest::DrawnPixels(lab::ProgramIcon(lab::IconProgram::Bench), QSize(32, 32)), 500);
    EXPECT_EQ(app.MainFrame()->windowIcon().pixmap(32).toImage(), program);
    // Dialogs, the simulated bench panel and the serial window take the program's.
    QDialog dialog;
    // Declared before the panel that is built on it, so that it is destroyed after it.
    lab::SimEnvironment environment;
    vex::CBenchSimPanel panel(environment);
    lab::CConRsDlg serial;
    // The casts give the list one element type; three different pointer types would not deduce.
    for (const QWidget* window : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(&panel),
                                  static_cast<QWidget*>(&serial)})
        EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), program)
            << window->metaObject()->className();
}

}  // namespace
