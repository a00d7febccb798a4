/*
 * Drives the bench's main window as a user would, through commands, window closing and
 * command-line files, and checks titles, menus, panes, messages and the document count. The
 * fixture holds one application and a scripted prompt, which supplies queued answers and records
 * the texts that would have been shown. A test queues its answers before the action that asks for
 * them, and calls Flush after closing a window before it counts documents. The last tests need no
 * window: they check the coordinate text by itself and compare the command table with the menus
 * and toolbar.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <set>

#include "bench/document/CVexDoc.h"
#include "bench/shell/BenchCommands.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "bench/shell/CoordinatePane.h"
#include "bench/shell/ShellResources.h"
#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/support/TestPaths.h"

namespace {

using vex::CChildFrame;
using vex::CMainFrame;
using vex::CShellApp;
using vex::CVexDoc;

QStringList MenuTitles(QMainWindow* w) {
    QStringList titles;
    // The texts keep their "&" marks, so the expected lists check the keyboard mnemonics as well.
    for (QAction* a : w->menuBar()->actions()) titles << a->text();
    return titles;
}

void Flush() {
    // Objects released with deleteLater are destroyed only when this event is delivered, and no
    // event loop runs in these tests. Without the call a closed window and its document could
    // still be counted. The null receiver means the events of all objects are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class BenchShellTest : public ::testing::Test {
protected:
    void Start(const QString& file = QString()) {
        // The profile is kept in the test directory, so recent files and settings do not come from
        // the user's own profile. The frame is fetched even when the start fails, because tests of
        // a refused file still look at its list of windows.
        started = app.InitInstance(file, {dir + "/profile.ini", true});
        frame = app.MainFrame();
    }
    bool Enabled(int id) {
        // The state of an action is refreshed by the idle update, so it is run first; otherwise
        // the answer could be that of an earlier situation.
        frame->IdleUpdate();
        return frame->Router().Action(id)->isEnabled();
    }
    QString WriteTruncatedBan() {
        // A separate application owns this document, so the slots and the count of the application
        // under test are not touched.
        CShellApp scratch;
        auto doc = CVexDoc::NewDocument(scratch);
        std::vector<uint8_t> bytes = doc->SaveBytes();
        bytes.resize(bytes.size() - 3);  // inside the last coefficient
        const QString path = dir + "/cut.ban";
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }
    QString WriteGoodBan(const QString& name) {
        // As above, a scratch application keeps the document count under test unchanged. The file
        // exists once this returns, so it can be called before or after Start.
        CShellApp scratch;
        auto doc = CVexDoc::NewDocument(scratch);
        const QString path = dir + "/" + name;
        EXPECT_TRUE(doc->OnSaveDocument(path.toStdString()).ok);
        return path;
    }

    // The order of the members matters: app is declared after prompt and scope, so it is destroyed
    // first, and the scripted prompt is still in place while the windows go away.
    QString dir = QString::fromStdString(labtest::TempDir());
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    CShellApp app;
    CMainFrame* frame = nullptr;
    bool started = false;
};

TEST_F(BenchShellTest, StartsWithDocumentZeroAndTheDocumentMenu) {
    Start();
    ASSERT_TRUE(started);
    // Without a file on the command line the program opens one new document, which takes slot 0
    // and is titled after it.
    ASSERT_EQ(frame->Children().size(), 1);
    EXPECT_EQ(lab::ShownTitle(frame->Children()[0]), "0");
    EXPECT_EQ(lab::ShownTitle(frame), "Banc de test laser - 0");
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(app.m_nDocs, 1);
    EXPECT_EQ(frame->CurrentMenuId(), 129);
    EXPECT_EQ(MenuTitles(frame),
              (QStringList{"&Fichier", "&Affichage", "&Edition", "Fe&nêtre", "&Zoom", "&Graphe",
                           "&Labmaster", "&Carte Eurosmart", "&Acquisition", "&Options", "&?"}));
    EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(BenchShellTest, MenusFollowWhetherADocumentIsOpen) {
    Start();
    frame->Children()[0]->close();
    Flush();
    frame->IdleUpdate();
    EXPECT_EQ(app.m_nDocs, 0);
    // 128 is the menu without a document and 129 the one with a document; closing the last window
    // switches back to the first.
    EXPECT_EQ(frame->CurrentMenuId(), 128);
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&Fichier", "&Affichage", "&?"}));
    EXPECT_EQ(lab::ShownTitle(frame), "Banc de test laser");
    EXPECT_FALSE(Enabled(lab::ID_FILE_SAVE));
    frame->Router().Execute(lab::ID_FILE_NEW);
    EXPECT_EQ(frame->CurrentMenuId(), 129);
    EXPECT_EQ(lab::ShownTitle(frame), "Banc de test laser - 0");  // slot 0 is free again
}

TEST_F(BenchShellTest, NewAndOpenAreDisabledWhileEightDocumentsAreOpen) {
    Start();
    // Start has already opened document 0, so seven more reach the limit of eight.
    for (int i = 1; i < 8; ++i) ASSERT_TRUE(frame->Router().Execute(lab::ID_FILE_NEW));
    EXPECT_EQ(app.m_nDocs, 8);
    EXPECT_FALSE(Enabled(lab::ID_FILE_NEW));
    EXPECT_FALSE(Enabled(lab::ID_FILE_OPEN));
    // Execute returns false for a disabled command, so no ninth document is attempted.
    EXPECT_FALSE(frame->Router().Execute(lab::ID_FILE_NEW));
    frame->Children()[3]->close();
    Flush();
    EXPECT_TRUE(Enabled(lab::ID_FILE_NEW));
    EXPECT_TRUE(Enabled(lab::ID_FILE_OPEN));
    ASSERT_TRUE(frame->NewDocument());
    // The window closed was that of slot 3. The new document takes the freed slot and its number
    // as title, though its window comes last in the list.
    EXPECT_EQ(lab::ShownTitle(frame->Children().last()), "3");
}

TEST_F(BenchShellTest, NinthDocumentFromARecentEntryIsRefusedWithAMessage) {
    const QString path = WriteGoodBan("kept.ban");
    Start();
    for (int i = 1; i < 8; ++i) frame->NewDocument();
    frame->Recent().Add(path);
    // The idle update brings the new entry into the menu, so that the command can be executed.
    frame->IdleUpdate();
    // Execute returns true because the command did run; unlike New and Open, a recent entry is not
    // disabled at the limit, and the refusal comes as a message.
    EXPECT_TRUE(frame->Router().Execute(lab::ID_FILE_MRU_FILE1));
    EXPECT_EQ(frame->Children().size(), 8);
    EXPECT_EQ(app.m_nDocs, 8);
    ASSERT_EQ(prompt.Texts().size(), 1);
    EXPECT_TRUE(prompt.Texts()[0].startsWith("L'ouverture du document a échoué."));
    EXPECT_EQ(frame->Recent().Files().size(), 1);  // the entry stays
}

// An open that fails names the file and the reason on the lines after the message; a file whose
// name is not UTF-8 opens, and saves under the same name.
TEST_F(BenchShellTest, OpenFailuresNameTheFileAndNamesAreBytes) {
    Start();
    const QString missing = dir + "/absent.ban";
    EXPECT_FALSE(frame->OpenDocumentFile(missing));
    EXPECT_EQ(prompt.Texts(), QStringList{QString::fromUtf8("L'ouverture du document a échoué.\n") +
                                          missing + "\nfichier introuvable"});
    // Emptied here so that the check after the next open sees only messages from that open.
    prompt.Clear();

    // The byte E9 is "é" in Latin-1 and is not valid UTF-8 when followed by a dot. A plain
    // conversion to QString would lose it, so PathText and PathBytes must carry it there and back
    // unchanged.
    const std::string latin1 = dir.toStdString() + "/caf\xe9.ban";
    {
        CShellApp scratch;
        auto doc = CVexDoc::NewDocument(scratch);
        ASSERT_TRUE(doc->OnSaveDocument(latin1).ok);
    }
    ASSERT_TRUE(frame->OpenDocumentFile(lab::PathText(latin1)));
    EXPECT_TRUE(prompt.Texts().isEmpty());
    CChildFrame* child = qobject_cast<CChildFrame*>(frame->Children().last());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(lab::PathBytes(child->PathName()), latin1);
    // SaveDocument returns the error text, so an empty string means success.
    EXPECT_TRUE(child->SaveDocument(child->PathName()).isEmpty());
    EXPECT_EQ(std::remove(latin1.c_str()), 0);  // saved under the very same name
}

TEST_F(BenchShellTest, TruncatedFileOnTheCommandLineOpensNoWindow) {
    Start(WriteTruncatedBan());
    EXPECT_FALSE(started);
    // The message stands alone here, without the file name and reason that follow a failed open in
    // a running window.
    EXPECT_EQ(prompt.Texts(), QStringList{"Format de fichier inattendu."});
    EXPECT_EQ(prompt.Messages()[0].title, "Banc de test laser");
    EXPECT_TRUE(frame->Children().isEmpty());
    // The document that failed to load must give its slot back.
    EXPECT_EQ(app.m_nDocs, 0);
}

// Every file named on the command line opens in its window; one that fails is reported and
// the others still open; past the document limit the rest are refused one by one.
TEST_F(BenchShellTest, SeveralFilesOnTheCommandLineOpenEachInItsWindow) {
    const QString a = WriteGoodBan("a.ban");
    const QString b = WriteGoodBan("b.ban");
    started =
        app.InitInstance(QStringList{a, dir + "/absent.ban", b}, {dir + "/profile.ini", true});
    frame = app.MainFrame();
    ASSERT_TRUE(started);
    // Only the named files have windows; no empty document 0 is added when at least one of them
    // opens.
    ASSERT_EQ(frame->Children().size(), 2);
    EXPECT_EQ(lab::ShownTitle(frame->Children()[0]), "a.ban");
    EXPECT_EQ(lab::ShownTitle(frame->Children()[1]), "b.ban");
    EXPECT_EQ(app.m_nDocs, 2);
    ASSERT_EQ(prompt.Texts().size(), 1);
    EXPECT_TRUE(prompt.Texts()[0].contains("absent.ban"));
}

TEST_F(BenchShellTest, CommandLineFilesStopAtTheDocumentLimit) {
    QStringList files;
    for (int i = 0; i < 10; ++i) files << WriteGoodBan(QString("d%1.ban").arg(i));
    ASSERT_TRUE(app.InitInstance(files, {dir + "/profile.ini", true}));
    frame = app.MainFrame();
    // The files d0 to d7 fill the eight slots. The start still counts as successful, and each file
    // left over brings its own message.
    EXPECT_EQ(frame->Children().size(), 8);
    EXPECT_EQ(app.m_nDocs, 8);
    EXPECT_EQ(prompt.Texts().size(), 2);  // d8 and d9
}

TEST_F(BenchShellTest, NoFileOfTheCommandLineOpeningOpensNoWindow) {
    // Both files fail, for different reasons, so the start itself fails after two messages, and no
    // new document is opened in their place.
    EXPECT_FALSE(app.InitInstance(QStringList{WriteTruncatedBan(), dir + "/absent.ban"},
                                  {dir + "/profile.ini", true}));
    EXPECT_TRUE(app.MainFrame()->Children().isEmpty());
    EXPECT_EQ(prompt.Texts().size(), 2);
}

TEST_F(BenchShellTest, OpeningAFileTitlesItsWindowAndFillsTheRecentList) {
    const QString path = WriteGoodBan("diode.ban");
    Start();
    // Queued first, because the Open command asks for the file name while it runs.
    prompt.QueueOpenFile(path);
    frame->Router().Execute(lab::ID_FILE_OPEN);
    ASSERT_EQ(frame->Children().size(), 2);
    EXPECT_EQ(lab::ShownTitle(frame), "Banc de test laser - diode.ban");
    EXPECT_EQ(frame->Recent().Files(), QStringList{path});
    const QString entry = frame->Router().Action(lab::ID_FILE_MRU_FILE1)->text();
    // Only the start and end of the entry are compared, so the directory in between may be
    // shortened for display.
    EXPECT_TRUE(entry.startsWith("&1 ") && entry.endsWith("diode.ban")) << entry.toStdString();
    frame->Router().Execute(lab::ID_FILE_MRU_FILE1);  // already open: activated, not reopened
    EXPECT_EQ(frame->Children().size(), 2);
}

TEST_F(BenchShellTest, ModifiedDocumentAsksBeforeClosing) {
    Start();
    CChildFrame* child = qobject_cast<CChildFrame*>(frame->Children()[0]);
    child->Doc()->SetModifiedFlag(true);
    prompt.QueueAnswer(lab::Answer::Cancel);
    // Cancel must stop the close, so the window and its changes are still there for the second
    // half of the test.
    EXPECT_FALSE(child->close());
    EXPECT_EQ(prompt.Texts(), QStringList{"Enregistrer les modifications apportées à 0?"});
    EXPECT_EQ(prompt.Messages()[0].buttons, lab::Buttons::YesNoCancel);
    const QString target = dir + "/saved.ban";
    // Closing the frame asks again about the same document. Yes on a document that has never been
    // saved leads to a request for a file name, so both answers have to be queued.
    prompt.QueueAnswer(lab::Answer::Yes);
    prompt.QueueSaveFile(target);
    EXPECT_TRUE(frame->close());
    ASSERT_EQ(prompt.FileRequests().size(), 1);
    // The proposed name is the document title with the extension added.
    EXPECT_EQ(prompt.FileRequests()[0].initialName, "0.ban");
    EXPECT_EQ(QFile(target).size(), 6521);
    Flush();
    EXPECT_EQ(app.m_nDocs, 0);
}

TEST_F(BenchShellTest, CoordinatePaneShowsTheActiveSlotAfterDocumentZeroCloses) {
    Start();
    frame->NewDocument();
    frame->Children()[0]->close();
    Flush();
    frame->IdleUpdate();
    const QString text = frame->Pane(lab::COORDINATE_PANE)->text();
    // The number in brackets is the slot of the active document. With slot 0 empty the pane must
    // read slot 1 and not assume that the first slot is in use.
    EXPECT_TRUE(text.startsWith("[1] X:")) << text.toStdString();
    EXPECT_EQ(frame->Pane(lab::COORDINATE_PANE)->width(), 250);
}

TEST_F(BenchShellTest, ActivatingAWindowMakesItsDocumentCurrent) {
    Start();
    frame->NewDocument();
    // A new window becomes the active one, so its document is current from the start.
    ASSERT_EQ(app.m_curDoc, 1);
    auto* first = qobject_cast<CChildFrame*>(frame->Children()[0]);
    auto* second = qobject_cast<CChildFrame*>(frame->Children()[1]);
    ASSERT_TRUE(first && second);
    frame->MdiArea()->setActiveSubWindow(first);
    // The current index is compared with the document's own slot as well as with the number, since
    // the slot is what ties a window to its document.
    EXPECT_EQ(app.m_curDoc, first->Doc()->m_docIndex);
    EXPECT_EQ(app.m_curDoc, 0);
    frame->MdiArea()->setActiveSubWindow(second);
    EXPECT_EQ(app.m_curDoc, 1);
}

TEST_F(BenchShellTest, StatusBarAndToolbarFollowTheResources) {
    Start();
    EXPECT_EQ(frame->Pane(0)->text(), "Vexlab");
    EXPECT_EQ(lab::FindControl<QLabel>(frame->statusBar(), 57409)->text(), "MAJ");
    EXPECT_EQ(lab::FindControl<QLabel>(frame->statusBar(), 57410)->text(), "NUM");
    // Left to right: prompts, coordinates, caps lock, num lock.
    frame->statusBar()->layout()->activate();
    // Positions are valid only once the layout has been activated, as was just done; otherwise the
    // labels could still report places from before they were laid out.
    const int xs[] = {frame->Pane(0)->x(), frame->Pane(lab::COORDINATE_PANE)->x(),
                      lab::FindControl<QLabel>(frame->statusBar(), 57409)->x(),
                      lab::FindControl<QLabel>(frame->statusBar(), 57410)->x()};
    for (int i = 0; i < 3; ++i) EXPECT_LT(xs[i], xs[i + 1]) << "pane " << i;
    QStringList ids;
    // Separators are written as "|", so the one string checks the order and the grouping of the
    // buttons together.
    for (QAction* a : frame->ToolBar()->actions())
        ids << (a->isSeparator() ? QString("|") : QString::number(lab::CommandIdOf(a)));
    EXPECT_EQ(
        ids.join(' '),
        "57600 57601 57603 57609 57607 | 32771 32773 | 32795 32796 | 32797 32798 | 32791 32830 | "
        "57664");
    QAction* zoom = frame->Router().Action(vex::ID_ZOOM_WINDOW);
    EXPECT_EQ(zoom->statusTip(), "Zoomer une zone du graphe à la souris");
    EXPECT_EQ(zoom->toolTip(), "Zoom fenêtre");
    EXPECT_EQ(frame->Router().Action(lab::ID_EDIT_COPY)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}));
    // The document has no content yet, so there is nothing to copy.
    EXPECT_FALSE(Enabled(lab::ID_EDIT_COPY));
    EXPECT_TRUE(frame->ToolBar()->isAreaAllowed(Qt::LeftToolBarArea));
    EXPECT_TRUE(frame->ToolBar()->isAreaAllowed(Qt::BottomToolBarArea));
}

struct PaneCase {
    int mouseX, mouseY, refX, refY;
    const char* text;
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const PaneCase& c, std::ostream* os) {
    *os << c.text;
}

class BenchCoordinateText : public ::testing::TestWithParam<PaneCase> {};

TEST_P(BenchCoordinateText, FormatsAbsoluteAndRelativeReadouts) {
    const PaneCase c = GetParam();
    CShellApp app;
    auto first = CVexDoc::NewDocument(app);  // takes slot 0
    auto doc = CVexDoc::NewDocument(app);
    // 540 x 390 pixels show the 270 x 195 mm page at 2 pixels per millimetre.
    doc->m_scaleX = 2.0f;
    // Worked for mouse 370, 95: x is 100 pixels right of the centre at 270, which is 50 mm; 50 / 2
    // + 10 = 35, times the unit 0.1 gives 3.500. y is 100 pixels above 195, which is 50 mm, and
    // with the default vertical scale reads 50.000.
    doc->m_originX = 10.0f;
    doc->m_unitX = 0.1f;
    doc->m_window.m_mouseX = static_cast<int16_t>(c.mouseX);
    doc->m_window.m_mouseY = static_cast<int16_t>(c.mouseY);
    // A reference of 0, 0 counts as none and gives the absolute readout. With 270, 195 the
    // difference is shown: 3.500 - 1.000 = 2.500, where the origin cancels out. A mouse on the
    // reference itself still reads as relative, with zeros.
    doc->m_window.m_refX = static_cast<int16_t>(c.refX);
    doc->m_window.m_refY = static_cast<int16_t>(c.refY);
    EXPECT_EQ(vex::CoordinateText(*doc, 540, 390), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, BenchCoordinateText,
                         ::testing::Values(PaneCase{370, 95, 0, 0, "[1] X:3.500, Y:50.000"},
                                           PaneCase{270, 195, 0, 0, "[1] X:1.000, Y:0.000"},
                                           PaneCase{-1, -1, 0, 0, "[1] X:-5.775, Y:98.000"},
                                           PaneCase{370, 95, 270, 195, "[1] dX:2.500, dY:50.000"},
                                           PaneCase{270, 195, 270, 195, "[1] dX:0.000, dY:0.000"}));

TEST(BenchCommandTable, EveryProgramCommandOfTheResourcesHasItsRow) {
    const lab::ShellResources r = vex::BenchResources();
    std::set<int> used;
    // Held in a std::function so that the lambda can call itself for submenus. Entries with id 0
    // carry no command and are skipped, but their items are still visited.
    const std::function<void(const std::vector<lab::MenuItem>&)> collect =
        [&](const std::vector<lab::MenuItem>& items) {
            for (const lab::MenuItem& item : items) {
                if (item.id != 0) used.insert(item.id);
                collect(item.items);
            }
        };
    collect(r.noDocumentMenu);
    collect(r.documentMenu);
    collect(vex::ContextMenu130());
    for (const lab::ToolButton& b : r.toolbar)
        if (b.id) used.insert(b.id);
    std::set<int> program;
    // Ids from ID_FILE_NEW upwards are the standard commands, which are left out of this
    // comparison.
    for (int id : used)
        if (id < lab::ID_FILE_NEW) program.insert(id);
    // The simulated bench's panel belongs to the main frame, which is given its handler when
    // the panel exists (ShowSimulatedBenchPanel).
    program.erase(vex::ID_SIM_PANEL);
    const std::vector<int> ids = vex::BenchCommands().Ids();
    std::set<int> rows(ids.begin(), ids.end());
    // New and Open have rows in the table although their ids are standard ones; they were filtered
    // out of the other set, so they must be removed here too.
    rows.erase(lab::ID_FILE_NEW);
    rows.erase(lab::ID_FILE_OPEN);
    EXPECT_EQ(program, rows) << "a command shown without a row stays disabled; a row without an "
                                "entry is never reached";
    // Fixes the number as well, since two sets that lost the same command would still be equal. It
    // has to be changed when a command is added or removed.
    EXPECT_EQ(program.size(), 14u);
    // The comparison above used sets, which hide duplicates, so repeated rows are looked for in
    // the original list.
    for (int id : ids)
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << "one row per command: " << id;
}

}  // namespace
