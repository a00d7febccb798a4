/*
 * Drives undo and redo of a point edit through real key presses and mouse clicks. Each test first
 * stores 7.5 as row 3's power through the point editor, then steps back and forth between that
 * value and the fixture's. After each step it checks the document's cell together with the * in
 * the main window's title, so the modified mark must follow the data.
 */
#include <QLineEdit>

#include "bench/dialogs/CPointEditDlg.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

class UndoDesktopTest : public BenchDesktopTest {
protected:
    bool TitleMarked() { return lab::ShownTitle(&Frame()).endsWith('*'); }
    float StoredPower() { return Doc().Cell(3, vex::COL_P1); }
    // Polls for up to 3 s until value and mark agree at the same moment, since key presses take
    // effect only as events are handled. The exact float comparison holds because 7.5 and 4.5 have
    // exact binary forms.
    bool Shows(float power, bool marked) {
        return desk.WaitUntil([&] { return StoredPower() == power && TitleMarked() == marked; },
                              3000);
    }
    // The first entry of the Edition menu, as the open menu shows it.
    QString FirstEditEntry() {
        // An empty string stands for no open menu or an empty one, so a caller's comparison fails
        // instead of dereferencing null.
        QMenu* menu = OpenMenu();
        return menu && !menu->actions().isEmpty() ? menu->actions().first()->text() : QString();
    }

    // Row 3's power becomes 7.5 through the point editor, opened and driven with the keyboard
    // and the mouse, then closed with Escape.
    void StorePowerInTheEditor() {
        ASSERT_TRUE(desk.Key("alt+g"));
        ASSERT_TRUE(WaitForMenu("&Graphe"));
        ASSERT_TRUE(desk.Key("e"));
        ASSERT_TRUE(desk.WaitUntil([&] { return View().m_pEditDlg != nullptr; }));
        vex::CPointEditDlg* editor = View().m_pEditDlg;
        ASSERT_TRUE(desk.Activate(editor));
        auto* row = editor->Control<QLineEdit>(vex::CPointEditDlg::ID_ROW);
        desk.Click(row, row->rect().center());
        ASSERT_TRUE(desk.Key("ctrl+a"));
        ASSERT_TRUE(desk.Type("3"));
        ASSERT_TRUE(desk.Key("alt+a"));  // "&Aller à cette ligne"
        // The power is typed only once the editor has moved to row 3, so that it is stored in that
        // row.
        ASSERT_TRUE(desk.WaitUntil([&] { return editor->m_row == 3; }));
        auto* power = editor->Control<QLineEdit>(vex::CPointEditDlg::MIDDLE_IDS[vex::COL_P1]);
        desk.Click(power, power->rect().center());
        ASSERT_TRUE(desk.Key("ctrl+a"));
        ASSERT_TRUE(desk.Type("7.5"));
        ASSERT_TRUE(desk.Key("alt+m"));  // "&Mémoriser"
        ASSERT_TRUE(Shows(7.5f, true));
        ASSERT_TRUE(desk.Key("Escape"));
        // From here `editor` must not be used: the view has dropped its pointer to it.
        ASSERT_TRUE(desk.WaitUntil([&] { return View().m_pEditDlg == nullptr; }));
        ASSERT_TRUE(desk.Activate(&Frame()));
    }
};

TEST_F(UndoDesktopTest, CtrlZTakesBackAnEditAndCtrlYOrCtrlShiftZMakesItAgain) {
    ASSERT_FALSE(TitleMarked());
    StorePowerInTheEditor();
    // Row 3's power before the edit: 0.5 * 3 * 3 = 4.5.
    const float stored = 0.5f * 3 * 3;

    ASSERT_TRUE(desk.Key("ctrl+z"));
    EXPECT_TRUE(Shows(stored, false)) << "undo gives back the row and the title loses its *";
    ASSERT_TRUE(desk.Key("ctrl+y"));
    EXPECT_TRUE(Shows(7.5f, true));
    // Redo needs an undone step, so the edit is taken back again before the second shortcut is
    // tried.
    ASSERT_TRUE(desk.Key("ctrl+z"));
    ASSERT_TRUE(Shows(stored, false));
    ASSERT_TRUE(desk.Key("ctrl+shift+z"));
    EXPECT_TRUE(Shows(7.5f, true));
    desk.Screenshot(desk.ShotPath("vex-undo-redone.png"));
}

TEST_F(UndoDesktopTest, TheEditionMenuNamesTheStepByKeysAndWithTheMouse) {
    StorePowerInTheEditor();
    ASSERT_TRUE(desk.Key("alt+e"));
    ASSERT_TRUE(WaitForMenu("&Edition"));
    EXPECT_EQ(FirstEditEntry(), QString::fromUtf8("&Annuler Mémoriser la ligne 3"));
    desk.Screenshot(desk.ShotPath("vex-undo-menu-keys.png"));
    ASSERT_TRUE(desk.Key("a"));  // "&Annuler …"
    ASSERT_TRUE(WaitForNoMenu());
    EXPECT_TRUE(Shows(0.5f * 3 * 3, false));

    QMenuBar* bar = Frame().menuBar();
    QAction* edition = nullptr;
    for (QAction* top : bar->actions())
        if (top->text() == QStringLiteral("&Edition")) edition = top;
    ASSERT_NE(edition, nullptr);
    desk.Click(bar, bar->actionGeometry(edition).center());
    ASSERT_TRUE(WaitForMenu("&Edition"));
    // With the only step undone, the entry loses the step's name, which moves to the redo entry.
    EXPECT_EQ(FirstEditEntry(), QStringLiteral("&Annuler"));
    QAction* redo = lab::FindCommand(&Frame(), lab::ID_EDIT_REDO);
    ASSERT_TRUE(redo && OpenMenu()->actions().contains(redo));
    EXPECT_EQ(redo->text(), QString::fromUtf8("&Rétablir Mémoriser la ligne 3"));
    EXPECT_FALSE(OpenMenu()->actions().first()->isEnabled()) << "nothing left to undo";
    desk.Settle(100);
    desk.Screenshot(desk.ShotPath("vex-undo-menu-mouse.png"));
    desk.Click(OpenMenu(), OpenMenu()->actionGeometry(redo).center());
    ASSERT_TRUE(WaitForNoMenu());
    EXPECT_TRUE(Shows(7.5f, true));
}

}  // namespace
}  // namespace benchdesktop
