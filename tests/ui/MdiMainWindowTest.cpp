/*
 * Drives the main window through its command router, menus and child windows, and checks the
 * enabled states, titles, file dialogs and remembered folders that result. Small subclasses stand
 * for the document windows and the frame, and a scripted prompt answers the dialogs and records
 * what was asked. Command states are refreshed by an idle update, so a test that reads them has to
 * run one first. The last test builds its own frame to check the standard keys and the View menu.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/support/TestPaths.h"

namespace {

// Differs from a plain QWidget only in being Printable, which is what the print command looks for;
// nothing is printed, so the body is empty.
class PageView : public QWidget, public lab::Printable {
public:
    void OnPrint(QPainter&, QPrinter&) override {}
};

// A document window whose title, path and save result are set by the test.
class Child : public lab::MdiChild {
public:
    Child(lab::MdiMainWindow* main, QWidget* view) : MdiChild(main) { setWidget(view); }
    QString DocTitle() const override { return title; }
    QString PathName() const override { return path; }
    bool IsModified() const override { return false; }
    // Notes the path before answering, so a failed save is recorded too. The returned text is the
    // failure message; left empty, the save counts as done.
    QString SaveDocument(const QString& p) override {
        saved << p;
        return failure;
    }
    QString title = "doc";
    QString path;
    QString failure;
    QStringList saved;
};

class Frame : public lab::MdiMainWindow {
public:
    explicit Frame(lab::ShellResources r) : MdiMainWindow(std::move(r)) {}
    void OnFileNew() override {}
    // Refuses every file, so the Open command shows its dialog but never adds a window.
    bool OpenDocumentFile(const QString&) override { return false; }
};

class MdiMainWindowTest : public ::testing::Test {
protected:
    // Static, so that it can build the frame member and also serve a test that needs a second
    // frame.
    static lab::ShellResources Resources() {
        lab::ShellResources r;
        r.appTitle = "Titre";
        r.idleText = "Vexlab";
        const lab::MenuItem bars{"&Affichage",
                                 {{"&Barre d'outils", lab::ID_VIEW_TOOLBAR},
                                  {"Barre d'é&tat", lab::ID_VIEW_STATUS_BAR}}};
        r.noDocumentMenu = {{"&Fichier", {{"&Quitter", lab::ID_APP_EXIT}}}, bars};
        r.documentMenu = {{"&Fichier", {{"&Imprimer...", lab::ID_FILE_PRINT}}},
                          bars,
                          {"Fe&nêtre", {{"&Cascade", lab::ID_WINDOW_CASCADE}}}};
        r.fileFilter = "Fichiers (*.ban) | *.ban ||";
        r.defaultSuffix = "ban";
        r.profilePath = QString::fromStdString(labtest::TempDir()) + "/p.ini";
        return r;
    }
    // The idle update comes first because the action otherwise keeps the state of the previous
    // update.
    bool Enabled(int id) {
        frame.IdleUpdate();
        return frame.Router().Action(id)->isEnabled();
    }

    lab::ScriptedPrompt prompt;
    // Installed before the frame is built and removed after it is destroyed, since members go in
    // reverse order; any question the frame asks in between reaches the script.
    lab::ScopedPrompt scope{prompt};
    Frame frame{Resources()};
};

TEST_F(MdiMainWindowTest, PrintAndWindowCommandsNeedAPrintableDocumentWindow) {
    EXPECT_FALSE(Enabled(lab::ID_FILE_PRINT));
    EXPECT_FALSE(Enabled(lab::ID_WINDOW_CASCADE));
    frame.AddChild(new Child(&frame, new QWidget));
    EXPECT_FALSE(Enabled(lab::ID_FILE_PRINT));  // the view cannot print
    EXPECT_TRUE(Enabled(lab::ID_WINDOW_CASCADE));
    // The window added last becomes the active one, so the print rule now sees a view that can
    // print.
    frame.AddChild(new Child(&frame, new PageView));
    EXPECT_TRUE(Enabled(lab::ID_FILE_PRINT));
    EXPECT_EQ(lab::ShownTitle(&frame), "Titre - doc");
}

TEST_F(MdiMainWindowTest, WindowMenuListsTheOpenWindowsAndActivatesTheChosenOne) {
    auto* first = new Child(&frame, new QWidget);
    first->title = "0";
    auto* second = new Child(&frame, new QWidget);
    // The ampersand must come out doubled in the menu, where a single one would mark a shortcut
    // letter.
    second->title = "R&D";
    frame.AddChild(first);
    frame.AddChild(second);
    QAction* cascade = frame.Router().Action(lab::ID_WINDOW_CASCADE);
    QMenu* windows = nullptr;
    // The Window menu is recognised by the Cascade action it holds, not by its title or position.
    for (QMenu* menu : frame.menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(cascade)) windows = menu;
    ASSERT_NE(windows, nullptr);
    const auto entries = [windows, cascade] {
        QStringList texts;  // a checked entry ends with '*'
        for (QAction* a : windows->actions())
            if (!a->isSeparator() && a != cascade) texts << a->text() + (a->isChecked() ? "*" : "");
        return texts;
    };
    for (int pass = 0; pass < 2; ++pass) {  // shown twice: the list is rebuilt, not appended
        // The menu is never really opened, so the signal that makes the frame refresh the list is
        // sent by hand.
        emit windows->aboutToShow();
        EXPECT_EQ(entries(), (QStringList{"&1 0", "&2 R&&D*"}));
    }
    // The two window entries close the menu, so the last but one is the first window.
    windows->actions().at(windows->actions().size() - 2)->trigger();
    EXPECT_EQ(frame.MdiArea()->activeSubWindow(), first);
    emit windows->aboutToShow();
    EXPECT_EQ(entries(), (QStringList{"&1 0*", "&2 R&&D"}));
}

TEST_F(MdiMainWindowTest, FrameTitleNamesTheDocumentOnceWhetherMaximisedOrNot) {
    EXPECT_EQ(lab::ShownTitle(&frame), "Titre");
    auto* child = new Child(&frame, new QWidget);
    frame.AddChild(child);
    EXPECT_EQ(lab::ShownTitle(&frame), "Titre - doc");
    child->showMaximized();
    // Lets the window state change take effect before the title is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(lab::ShownTitle(&frame), "Titre - [doc]");
    child->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(lab::ShownTitle(&frame), "Titre - doc");
}

TEST_F(MdiMainWindowTest, BarTogglesShowTheirStateAsACheckMark) {
    frame.show();
    EXPECT_TRUE(Enabled(lab::ID_VIEW_TOOLBAR));
    EXPECT_TRUE(frame.Router().Action(lab::ID_VIEW_TOOLBAR)->isChecked());
    frame.Router().Execute(lab::ID_VIEW_TOOLBAR);
    // isVisibleTo asks whether the bar would show along with the frame, so the answer depends on
    // the bar's own state and not on the frame's.
    EXPECT_FALSE(frame.ToolBar()->isVisibleTo(&frame));
    // No idle update is requested after the command, so the check mark has to follow the toggle by
    // itself.
    EXPECT_FALSE(frame.Router().Action(lab::ID_VIEW_TOOLBAR)->isChecked());
    frame.Router().Execute(lab::ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(frame.statusBar()->isVisibleTo(&frame));
    EXPECT_FALSE(frame.Router().Action(lab::ID_VIEW_STATUS_BAR)->isChecked());
}

TEST_F(MdiMainWindowTest, SaveAsProposesTheTitleWithTheExtensionAndReportsFailures) {
    auto* child = new Child(&frame, new QWidget);
    frame.AddChild(child);
    child->failure = "L'enregistrement du document a échoué.";
    prompt.QueueSaveFile("/nowhere/doc.ban");
    // The document has no path yet, so a plain Save has to ask for a name just as Save As does.
    EXPECT_FALSE(child->DoFileSave());
    EXPECT_EQ(prompt.FileRequests()[0].initialName, "doc.ban");
    // Save As has no question of its own: the file dialog asks before replacing a file.
    EXPECT_TRUE(prompt.FileRequests()[0].confirmOverwrite);
    EXPECT_EQ(child->saved, QStringList{"/nowhere/doc.ban"});
    EXPECT_EQ(prompt.Texts(), QStringList{"L'enregistrement du document a échoué."});
    // A file that could not be written must not enter the recent list.
    EXPECT_TRUE(frame.Recent().Files().isEmpty());
    // The script holds no further answer, which counts as a cancelled dialog.
    EXPECT_FALSE(child->DoFileSaveAs());  // cancelled: nothing written
    EXPECT_EQ(child->saved.size(), 1);
}

TEST_F(MdiMainWindowTest, FileDialogsStartInTheDocumentsFolderElseTheLastOneUsed) {
    const QString root = QString::fromStdString(labtest::TempDir());
    // The folders must really exist, because a remembered folder that is missing is not offered.
    ASSERT_TRUE(QDir(root).mkpath("mesures") && QDir(root).mkpath("archives"));
    const auto lastFolder = [this] { return prompt.FileRequests().back().folder; };

    frame.Router().Execute(lab::ID_FILE_OPEN);  // cancelled
    EXPECT_EQ(lastFolder(), "") << "nothing used yet: the working folder";
    // The frame refuses to open this file, yet its folder is remembered: the choice made in the
    // dialog counts, not the success of the opening.
    prompt.QueueOpenFile(root + "/mesures/a.ban");
    frame.Router().Execute(lab::ID_FILE_OPEN);
    frame.Router().Execute(lab::ID_FILE_OPEN);
    EXPECT_EQ(lastFolder(), root + "/mesures") << "the folder of the last dialog";

    auto* unsaved = new Child(&frame, new QWidget);
    frame.AddChild(unsaved);
    // The frame's default suffix is added, so archives/doc is saved as archives/doc.ban.
    prompt.QueueSaveFile(root + "/archives/doc");  // typed without extension
    EXPECT_TRUE(unsaved->DoFileSaveAs());
    EXPECT_EQ(lastFolder(), root + "/mesures") << "an unsaved document has no folder";
    EXPECT_EQ(unsaved->saved, QStringList{root + "/archives/doc.ban"});

    auto* saved = new Child(&frame, new QWidget);
    saved->path = root + "/archives/b.ban";
    frame.AddChild(saved);
    frame.Router().Execute(lab::ID_FILE_OPEN);
    EXPECT_EQ(lastFolder(), root + "/archives") << "the active document's folder comes first";

    // The next run of the program starts where this one was last used.
    lab::ShellResources sameProfile = Resources();
    // Both frames must use the same profile file, which is what carries the folder from one run to
    // the next.
    sameProfile.profilePath = frame.Resources().profilePath;
    Frame next(std::move(sameProfile));
    EXPECT_EQ(next.StartFolder(), root + "/archives");
    // The same frame answers differently after the removal, so the folder's existence is checked
    // at each call and not just at start.
    QDir(root + "/archives").removeRecursively();
    EXPECT_EQ(next.StartFolder(), "") << "a folder that has gone is forgotten";
}

TEST_F(MdiMainWindowTest, HandlersGiveCommandsTheirActionAndRule) {
    EXPECT_FALSE(Enabled(lab::ID_FILE_PRINT));
    int runs = 0;
    bool allowed = false;
    // The handler replaces the built-in rule: no document window is open in this test, and the
    // command still becomes available once the flag allows it.
    frame.SetCommandHandler(
        lab::ID_FILE_PRINT, [&runs] { ++runs; }, [&allowed] { return allowed; });
    EXPECT_FALSE(Enabled(lab::ID_FILE_PRINT));
    // Execute obeys the rule as well: it returns false and leaves the counter alone, which is why
    // one run is expected at the end.
    EXPECT_FALSE(frame.Router().Execute(lab::ID_FILE_PRINT));
    allowed = true;
    EXPECT_TRUE(Enabled(lab::ID_FILE_PRINT));
    // A disabled QAction ignores trigger, so this relies on the refresh made by the check just
    // above.
    frame.Router().Action(lab::ID_FILE_PRINT)->trigger();
    EXPECT_EQ(runs, 1);
}

TEST_F(MdiMainWindowTest, ActivatesTheWindowAlreadyShowingAFileWhateverThePathSpelling) {
    auto* saved = new Child(&frame, new QWidget);
    saved->path = "/tmp/mesures/a.ban";
    auto* unsaved = new Child(&frame, new QWidget);
    frame.AddChild(saved);
    frame.AddChild(unsaved);
    ASSERT_EQ(frame.ActiveChild(), unsaved);

    EXPECT_FALSE(frame.ActivateChildShowing("/tmp/mesures/b.ban"));
    EXPECT_FALSE(frame.ActivateChildShowing(""));  // an unsaved window shows no file
    EXPECT_EQ(frame.ActiveChild(), unsaved);
    // The path is compared after its ".." is resolved, which gives the stored /tmp/mesures/a.ban.
    EXPECT_TRUE(frame.ActivateChildShowing("/tmp/mesures/../mesures/a.ban"));
    EXPECT_EQ(frame.ActiveChild(), saved);
}

TEST_F(MdiMainWindowTest, FileFailureShowsTheReasonOnASecondLine) {
    // Called without a frame object; the message goes to whichever prompt is installed, here the
    // fixture's.
    lab::MdiMainWindow::ReportFileError(lab::FileResult::Failure("Echec.", "disque plein"));
    lab::MdiMainWindow::ReportFileError(lab::FileResult::Failure("Format de fichier inattendu."));
    EXPECT_EQ(prompt.Texts(),
              (QStringList{"Echec.\ndisque plein", "Format de fichier inattendu."}));
}

TEST(StandardShell, FrameworkKeysAndViewMenuReachTheirCommands) {
    lab::ShellResources r;
    r.appTitle = "Titre";
    r.profilePath = QString::fromStdString(labtest::TempDir()) + "/p.ini";
    r.accelerators = lab::StandardAccelerators();
    r.noDocumentMenu = {lab::StandardViewMenu()};
    Frame frame(std::move(r));
    const struct {
        int id;
        QList<QKeySequence> keys;
    } cases[] = {
        {lab::ID_FILE_NEW, {QKeySequence("Ctrl+N")}},
        {lab::ID_FILE_OPEN, {QKeySequence("Ctrl+O")}},
        {lab::ID_FILE_SAVE, {QKeySequence("Ctrl+S")}},
        {lab::ID_FILE_PRINT, {QKeySequence("Ctrl+P")}},
        {lab::ID_NEXT_PANE, {QKeySequence("F6")}},
        {lab::ID_PREV_PANE, {QKeySequence("Shift+F6")}},
        {lab::ID_EDIT_UNDO, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {lab::ID_EDIT_CUT, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {lab::ID_EDIT_COPY, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {lab::ID_EDIT_PASTE, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
    };
    // The lists are compared whole and in order: two accelerators with the same id end up on one
    // action, as with Ctrl+Z and Alt+Backspace for Undo.
    for (const auto& c : cases) EXPECT_EQ(frame.Router().Action(c.id)->shortcuts(), c.keys) << c.id;

    ASSERT_EQ(frame.menuBar()->actions().size(), 1);
    QMenu* view = frame.menuBar()->actions()[0]->menu();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame.menuBar()->actions()[0]->text(), "&Affichage");
    ASSERT_EQ(view->actions().size(), 2);
    // The menu must hold the router's own action objects, so that enabling or checking a command
    // shows in the menu at once.
    EXPECT_EQ(view->actions()[0], frame.Router().Action(lab::ID_VIEW_TOOLBAR));
    EXPECT_EQ(view->actions()[1], frame.Router().Action(lab::ID_VIEW_STATUS_BAR));
    EXPECT_EQ(view->actions()[1]->text(), QString::fromUtf8("Barre d'é&tat"));
}

}  // namespace
