/*
 * Compares the icons of the started program with fixed lists of command numbers and with the
 * program's own icon. The fixture starts a new application for each test, with its profile in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "shared/ui/shell/ProgramIcon.h"
#include "tests/support/IconChecks.h"
#include "tests/support/TestPaths.h"

namespace {

class PatternIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString dir = QString::fromStdString(labtest::TempDir());
        ASSERT_TRUE(app.InitInstance(QString(), {dir + "/profile.ini", false}));
    }
    goniax::CShellApp app;
};

TEST_F(PatternIconsTest, ToolbarButtonsKeepTheirOrderAndEachShowsItsOwnDrawing) {
    labtest::ExpectToolbarIcons(
        app.MainFrame(), lab::IconProgram::Pattern,
        {57600, 57601, 57603, 57609, 32805, 57607, 0, 32771, 32773, 0, 57664});
}

TEST_F(PatternIconsTest, EveryOwnCommandOfTheDocumentMenusHasAnIcon) {
    // The two sets must be equal: a command that gains an icon fails this test just as one that
    // loses it, until the list is updated.
    EXPECT_EQ(labtest::OwnMenuCommandsWithIcons(app.MainFrame()),
              (std::set<int>{32771, 32773, 32796, 32797, 32798, 32799, 32800, 32801, 32802, 32803,
                             32804, 32805, 32831, 32840, 32841, 32860}));
}

TEST_F(PatternIconsTest, EveryTopLevelWindowShowsTheProgramIcon) {
    const QImage program = lab::ProgramIcon(lab::IconProgram::Pattern).pixmap(32).toImage();
    EXPECT_EQ(app.MainFrame()->windowIcon().pixmap(32).toImage(), program);
    // This dialog has no parent and no icon of its own, so Qt gives it the application's icon.
    QDialog dialog;
    EXPECT_EQ(dialog.windowIcon().pixmap(32).toImage(), program);
}

}  // namespace
