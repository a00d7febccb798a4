/*
 * Drives the application shell in-process, without an event loop, and compares what the user would
 * see: titles, menu ids, enabled states and the coordinate pane. The shell tests start the
 * application through a fixture that replaces message boxes and file dialogs with a scripted
 * prompt, then run commands by id through the frame's router. Answers have to be queued before the
 * command that asks for them, action states are read after an idle update, and a closed window is
 * flushed before the shell is examined further. The remaining tests need no window: they check the
 * readout text and its angles, and that the menus, the toolbar and the command tables agree on who
 * owns each command.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CChildFrame.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/CoordinatePane.h"
#include "pattern/shell/PatternCommands.h"
#include "pattern/shell/ShellResources.h"
#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/support/TestPaths.h"

namespace {

using goniax::CChildFrame;
using goniax::CMainFrame;
using goniax::CShellApp;
using goniax::CVexDoc;

// "Popup: id id id" for each popup of the menu bar (separators as |).
QStringList MenuLayout(QMainWindow* w) {
    // Hidden actions are left out but separators are kept. Each entry of the bar has to be a
    // popup, because its menu is dereferenced without a check.
    QStringList layout;
    for (QAction* popup : w->menuBar()->actions()) {
        QStringList ids;
        for (QAction* a : popup->menu()->actions())
            if (a->isSeparator())
                ids << "|";
            else if (a->isVisible())
                ids << QString::number(lab::CommandIdOf(a));
        layout << popup->text() + ": " + ids.join(' ');
    }
    return layout;
}

void Flush() {
    // Qt destroys objects passed to deleteLater() when an event loop gets to them, and none runs
    // here. A null receiver delivers the pending deletions of every object in this thread, so
    // counts read afterwards don't depend on windows still waiting to be destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Members are built in the order written and destroyed in reverse. The scripted prompt is
// therefore in place before the application exists and stays until it is gone, so a question asked
// during teardown still reaches the script.
class PatternShellTest : public ::testing::Test {
protected:
    // An empty name starts without a file. The result is kept in started rather than asserted,
    // because one test expects the start to fail and still examines the frame afterwards.
    void Start(const QString& file = QString()) {
        started = app.InitInstance(file, {dir + "/profile.ini", true});
        frame = app.MainFrame();
    }
    // The idle update comes first because the action otherwise still shows the state of the
    // previous update, before the change under test.
    bool Enabled(int id) {
        frame->IdleUpdate();
        return frame->Router().Action(id)->isEnabled();
    }
    // Saves an empty document belonging to a separate application, so the one under test doesn't
    // take part. The last cut bytes are dropped: 0 leaves a complete file, 1 a file that is one
    // byte short. A cut larger than the file would wrap the unsigned size. The file is flushed and
    // closed by the QFile destructor on return, before a test opens the path.
    QString WriteDia(const QString& name, int cut) {
        CShellApp scratch;
        auto doc = CVexDoc::Create(scratch);
        std::vector<uint8_t> bytes = doc->SaveBytes();
        bytes.resize(bytes.size() - static_cast<size_t>(cut));
        const QString path = dir + "/" + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }

    QString dir = QString::fromStdString(labtest::TempDir());
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    CShellApp app;
    CMainFrame* frame = nullptr;
    bool started = false;
};

TEST_F(PatternShellTest, StartsWithSansNom0AndMenu129) {
    Start();
    ASSERT_TRUE(started);
    ASSERT_EQ(frame->Children().size(), 1);
    EXPECT_EQ(lab::ShownTitle(frame->Children()[0]), "SansNom0");
    EXPECT_EQ(lab::ShownTitle(frame), "Goniax V4.0 - SansNom0");
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(app.m_nDocs, 1);
    // 129 is expected while a document is open and 128 once there is none, as the next test shows.
    EXPECT_EQ(frame->CurrentMenuId(), 129);
    EXPECT_EQ(
        MenuLayout(frame),
        (QStringList{
            "&Fichier: 57600 57601 57602 57603 57604 | 32804 32796 32840 | 57607 57609 57606 | "
            "57616 | 57665",
            "&Affichage: 59392 59393 32860", "&Edition: 57643 57644 | 32805 32841",
            "Fe&nêtre: 57650 57651", "&Zoom: 32771 32773", "&Platine de rotation: 32798",
            "&Labmaster: 32799", "&Carte A/N: 32800", "&Acquisition: 32802",
            "&Graphes: 32803 32831", "&Options: 32797 32801", "&?: 57664"}));
}

TEST_F(PatternShellTest, Menu128ReturnsWhenTheLastWindowCloses) {
    Start();
    // Close, deferred deletion and idle update run in this order, as they would when control
    // returns to a live event loop, before the document count and the menu are compared.
    frame->Children()[0]->close();
    Flush();
    frame->IdleUpdate();
    EXPECT_EQ(app.m_nDocs, 0);
    EXPECT_EQ(frame->CurrentMenuId(), 128);
    EXPECT_EQ(MenuLayout(frame),
              (QStringList{"&Fichier: 57600 57601 | 57606 | 57616 | 57665",
                           "&Affichage: 59392 59393 32860", "&Platine de rotation: 32798",
                           "&Labmaster: 32799", "&Carte A/N: 32800", "&?: 57664"}));
    EXPECT_EQ(lab::ShownTitle(frame), "Goniax V4.0");
    ASSERT_TRUE(frame->Router().Execute(lab::ID_FILE_NEW));
    EXPECT_EQ(lab::ShownTitle(frame->Children()[0]), "SansNom1");  // numbers are not reused
}

TEST_F(PatternShellTest, NewAndOpenAreDisabledAtFourDocuments) {
    Start();
    // The start already opened one document, so three more reach the limit of four.
    for (int i = 1; i < 4; ++i) ASSERT_TRUE(frame->Router().Execute(lab::ID_FILE_NEW));
    EXPECT_FALSE(Enabled(lab::ID_FILE_NEW));
    EXPECT_FALSE(Enabled(lab::ID_FILE_OPEN));
    // Calling the frame directly bypasses the disabled command: the limit has to hold there too,
    // with the window count unchanged.
    EXPECT_FALSE(frame->NewDocument());
    EXPECT_EQ(frame->Children().size(), 4);
    // Closing one of the four makes room again, so the limit concerns open documents and not the
    // number created so far.
    frame->Children()[0]->close();
    Flush();
    EXPECT_TRUE(Enabled(lab::ID_FILE_NEW));
}

TEST_F(PatternShellTest, OpenedFileShowsItsNameWithoutFolderAndConsumesANumber) {
    const QString path = WriteDia("mesure.dia", 0);
    Start();
    // The path is queued before the command runs, since the open dialog takes its answer from the
    // script while the command executes.
    prompt.QueueOpenFile(path);
    frame->Router().Execute(lab::ID_FILE_OPEN);
    ASSERT_EQ(frame->Children().size(), 2);
    EXPECT_EQ(lab::ShownTitle(frame->Children()[1]), "mesure.dia");
    EXPECT_EQ(lab::ShownTitle(frame), "Goniax V4.0 - mesure.dia");
    frame->NewDocument();
    // SansNom0 came from the start and the opened file used up number 1 although it shows its own
    // name, so the next new document gets 2.
    EXPECT_EQ(lab::ShownTitle(frame->Children()[2]), "SansNom2");
    EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(PatternShellTest, TruncatedFileOnTheCommandLineOpensNoWindow) {
    // A single missing byte at the end is enough for the file to be refused. The start then
    // reports failure with one message, while the main frame exists without a child window.
    Start(WriteDia("cut.dia", 1));
    EXPECT_FALSE(started);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Texts(), QStringList{"Format de fichier inattendu."});
    EXPECT_EQ(prompt.Messages()[0].title, "Logiciel Goniax V4.0");
    EXPECT_TRUE(frame->Children().isEmpty());
    EXPECT_EQ(app.m_nDocs, 0);
}

TEST_F(PatternShellTest, QuittingAsksToSaveOnlyModifiedDocuments) {
    Start();
    frame->Router().Execute(lab::ID_FILE_NEW);
    ASSERT_EQ(frame->Children().size(), 2);
    // The second document alone is marked, so a question about SansNom0 would show up as a wrong
    // text below.
    qobject_cast<CChildFrame*>(frame->Children()[1])->Doc()->SetModifiedFlag(true);
    // Cancel stops the frame from closing, but windows closed before the question stay closed: of
    // two children, the modified one remains.
    prompt.QueueAnswer(lab::Answer::Cancel);
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(prompt.Texts(), QStringList{"Enregistrer les modifications apportées à SansNom1?"});
    EXPECT_EQ(prompt.Messages()[0].buttons, lab::Buttons::YesNoCancel);
    EXPECT_EQ(frame->Children().size(), 1) << "the unmodified window closed without a question";
    // Clearing drops the recorded first question. The comparison below then proves that the second
    // attempt asks again, and asks once.
    prompt.Clear();
    // No discards the changes and lets the frame close, where Cancel kept it open.
    prompt.QueueAnswer(lab::Answer::No);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(prompt.Texts(), QStringList{"Enregistrer les modifications apportées à SansNom1?"});
    EXPECT_TRUE(frame->Children().isEmpty());
}

TEST_F(PatternShellTest, InstrumentCommandsStayAvailableWithoutADocument) {
    Start();
    frame->Children()[0]->close();
    Flush();
    for (int id : {goniax::ID_STAGE, goniax::ID_LABMASTER, goniax::ID_AD_CARD}) {
        EXPECT_TRUE(Enabled(id)) << id;
        EXPECT_FALSE(frame->Router().Action(id)->statusTip().isEmpty()) << id;
    }
    EXPECT_EQ(frame->Router().Action(goniax::ID_LABMASTER)->statusTip(),
              "Port série et test de la communication");
}

TEST_F(PatternShellTest, EveryDocumentCommandIsWiredWithItsRule) {
    Start();
    CVexDoc* doc = frame->ActiveDocument();
    ASSERT_NE(doc, nullptr);
    // Commands that need no data: they are expected to be enabled for an empty document and again
    // while the regression dialog is open.
    const std::vector<int> always = {lab::ID_FILE_CLOSE,
                                     lab::ID_FILE_SAVE,
                                     lab::ID_FILE_SAVE_AS,
                                     lab::ID_FILE_PRINT,
                                     lab::ID_FILE_PRINT_PREVIEW,
                                     goniax::ID_ZOOM_WINDOW,
                                     goniax::ID_ZOOM_ALL,
                                     goniax::ID_STAGE,
                                     goniax::ID_LABMASTER,
                                     goniax::ID_AD_CARD,
                                     goniax::ID_CURVE_OPERATIONS,
                                     goniax::ID_SCAN,
                                     goniax::ID_GRAPHS,
                                     goniax::ID_COPY_PASTE,
                                     lab::ID_APP_ABOUT};
    // These work on the rows of the document, so they stay disabled until the row count is above
    // zero.
    const std::vector<int> needRows = {goniax::ID_WRITE_XLSX, goniax::ID_REGRESSIONS,
                                       goniax::ID_WRITE_TEXT};
    for (int id : always) EXPECT_TRUE(Enabled(id)) << id;
    for (int id : needRows) EXPECT_FALSE(Enabled(id)) << id;  // the new document is empty

    // The count is set without adding data, because the enabling rule is what is tested here. An
    // idle update inside Enabled() picks it up.
    doc->m_rowCount = 3;
    for (int id : needRows) EXPECT_TRUE(Enabled(id)) << id;
    doc->m_shownMask = -1;  // regressions are for cartesian diagrams only
    EXPECT_FALSE(Enabled(goniax::ID_REGRESSIONS));
    EXPECT_TRUE(Enabled(goniax::ID_WRITE_XLSX));
    EXPECT_TRUE(Enabled(goniax::ID_WRITE_TEXT));
    // Back to a cartesian diagram, otherwise the regression command would still be disabled and
    // could not be executed below.
    doc->m_shownMask = 1;

    // The dialog doesn't block: the call returns with m_pFitDlg set, and the other commands remain
    // usable beside it.
    ASSERT_TRUE(frame->Router().Execute(goniax::ID_REGRESSIONS));
    ASSERT_NE(app.m_pFitDlg, nullptr);
    EXPECT_FALSE(Enabled(goniax::ID_REGRESSIONS));  // one regression dialog at a time
    for (int id : always) EXPECT_TRUE(Enabled(id)) << id;

    // The context menu commands are asked of the view itself. A true result means that the view
    // handles the id, and the state then tells whether it is enabled.
    auto* view = qobject_cast<CChildFrame*>(frame->Children()[0])->View();
    for (int id :
         {goniax::ID_INIT_CURSOR, goniax::ID_CONTEXT_ZOOM_WINDOW, goniax::ID_CONTEXT_ZOOM_ALL}) {
        lab::CommandState state;
        EXPECT_TRUE(view->UpdateCommand(id, state)) << id;
        EXPECT_TRUE(state.enabled) << id;
    }
    EXPECT_FALSE(frame->Router().Action(goniax::ID_ZOOM_WINDOW)->isChecked());
    // The check mark follows the zoom mode at the next idle update, hence the explicit update
    // after each command. Zooming to everything ends the window zoom mode and removes the mark.
    ASSERT_TRUE(frame->Router().Execute(goniax::ID_ZOOM_WINDOW));
    frame->IdleUpdate();
    EXPECT_TRUE(frame->Router().Action(goniax::ID_ZOOM_WINDOW)->isChecked());
    ASSERT_TRUE(frame->Router().Execute(goniax::ID_ZOOM_ALL));
    frame->IdleUpdate();
    EXPECT_FALSE(frame->Router().Action(goniax::ID_ZOOM_WINDOW)->isChecked());
}

TEST_F(PatternShellTest, CoordinatePaneFollowsTheActiveDocumentAndStaysWithoutOne) {
    Start();
    CVexDoc* doc = frame->ActiveDocument();
    ASSERT_NE(doc, nullptr);
    QLabel* pane = frame->Pane(lab::COORDINATE_PANE);
    // Without a reference the pane gives the plain position. Just its prefix is compared, since
    // the numbers depend on the size of the view.
    doc->m_window.m_mouseX = 120;
    doc->m_window.m_mouseY = 80;
    frame->IdleUpdate();
    EXPECT_TRUE(pane->text().startsWith("X:")) << pane->text().toStdString();
    doc->m_window.m_refX =
        120;  // reference on the pointer: zero differences whatever the view size
    doc->m_window.m_refY = 80;
    frame->IdleUpdate();
    EXPECT_EQ(pane->text(), "dX:0.000, dY:0.000");
    // A mask of -1 selects the polar form, so the same zero difference is now given as radius and
    // angle.
    doc->m_shownMask = -1;
    frame->IdleUpdate();
    EXPECT_EQ(pane->text(), "dR:0.000, da(°):0.000");
    // With no document left the idle update leaves the last text in the pane instead of clearing
    // it.
    frame->Children()[0]->close();
    Flush();
    frame->IdleUpdate();
    EXPECT_EQ(pane->text(), "dR:0.000, da(°):0.000");
}

TEST(PatternContextMenu, HoldsCursorResetAndBothZooms) {
    const auto& menu = goniax::ContextMenu130();
    ASSERT_EQ(menu.size(), 1u);
    ASSERT_EQ(menu[0].items.size(), 4u);
    EXPECT_EQ(menu[0].items[0].id, goniax::ID_INIT_CURSOR);
    EXPECT_STREQ(menu[0].items[0].text, "Initialiser curseur souris");
    EXPECT_EQ(menu[0].items[1].id, goniax::ID_CONTEXT_ZOOM_WINDOW);
    EXPECT_EQ(menu[0].items[2].id, goniax::ID_CONTEXT_ZOOM_ALL);
    EXPECT_EQ(menu[0].items[3].id, goniax::ID_COPY_GRAPH);
}

// One call of Readout with its expected text: the point, whether a reference is used, the
// reference itself (zero in the cases without one), and polar or cartesian form.
struct ReadoutCase {
    float x, y;
    bool ref;
    float xr, yr;
    bool polar;
    const char* text;
};

// GoogleTest finds this overload through the type's namespace and prints the expected text for a
// failing case instead of raw bytes.
void PrintTo(const ReadoutCase& c, std::ostream* os) {
    *os << c.text;
}

class PatternReadout : public ::testing::TestWithParam<ReadoutCase> {};

// The four forms are polar and cartesian, each with and without a reference. The text is converted
// from UTF-8 because it holds a degree sign.
TEST_P(PatternReadout, GivesTheFourForms) {
    const ReadoutCase c = GetParam();
    EXPECT_EQ(goniax::Readout(c.x, c.y, c.ref, c.xr, c.yr, c.polar), QString::fromUtf8(c.text));
}

const float COS10 = static_cast<float>(std::cos(10.0 * 3.14159265358979 / 180.0));
const float SIN10 = static_cast<float>(std::sin(10.0 * 3.14159265358979 / 180.0));

// In the first polar case with a reference both points have radius 2, at -10° and +10°, giving dR
// 0 and da -20. In the second the angles are about -179.427° and 179.427°: their difference of
// -358.854° is brought back by a full turn to 1.146°.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternReadout,
    ::testing::Values(ReadoutCase{1, 1, false, 0, 0, true, "R:1.414, a(°):45.000"},
                      ReadoutCase{-1, 1, false, 0, 0, true, "R:1.414, a(°):135.000"},
                      ReadoutCase{-1, -1, false, 0, 0, true, "R:1.414, a(°):-135.000"},
                      ReadoutCase{0, 5, false, 0, 0, true, "R:5.000, a(°):90.000"},
                      ReadoutCase{-1, 0, false, 0, 0, true, "R:1.000, a(°):180.000"},
                      ReadoutCase{2 * COS10, -2 * SIN10, true, 2 * COS10, 2 * SIN10, true,
                                  "dR:0.000, da(°):-20.000"},
                      ReadoutCase{-1, -0.01f, true, -1, 0.01f, true,
                                  "dR:0.000, da(°):1.146"},  // across 180°: wrapped
                      ReadoutCase{1.5f, -2, false, 0, 0, false, "X:1.500, Y:-2.000"},
                      ReadoutCase{1.5f, -2, true, 0.5f, 1, false, "dX:1.000, dY:-3.000"}));

// One full turn is added or removed outside the half turn: 340 - 360 = -20 and -340 + 360 = 20.
// Both ends, 180 and -180, are left as they are. AngleDegrees takes x before y: swapped arguments
// would give 135 instead of -45.
TEST(PatternAngles, WrapKeepsReadoutsWithinHalfATurn) {
    EXPECT_DOUBLE_EQ(goniax::WrapDegrees(340.0), -20.0);
    EXPECT_DOUBLE_EQ(goniax::WrapDegrees(-340.0), 20.0);
    EXPECT_DOUBLE_EQ(goniax::WrapDegrees(180.0), 180.0);
    EXPECT_DOUBLE_EQ(goniax::WrapDegrees(-180.0), -180.0);
    EXPECT_NEAR(goniax::AngleDegrees(1.0, -1.0), -45.0, 1e-12);
}

TEST(PatternCommandTable, EveryProgramCommandOfTheResourcesHasOneRowWithItsOwner) {
    const lab::ShellResources r = goniax::PatternResources();
    std::set<int> used;
    // The lambda calls itself for submenus, which needs a named std::function with its type
    // spelled out, captured by reference.
    const std::function<void(const std::vector<lab::MenuItem>&)> collect =
        [&](const std::vector<lab::MenuItem>& items) {
            for (const lab::MenuItem& item : items) {
                // Entries with id 0 carry no command, but their own items are still visited.
                if (item.id != 0) used.insert(item.id);
                collect(item.items);
            }
        };
    collect(r.noDocumentMenu);
    collect(r.documentMenu);
    collect(goniax::ContextMenu130());
    for (const lab::ToolButton& b : r.toolbar)
        if (b.id) used.insert(b.id);
    // Ids from ID_FILE_NEW upwards are left out here and in the view's rows below, so both sides
    // compare the same range.
    std::set<int> program;
    for (int id : used)
        if (id < lab::ID_FILE_NEW) program.insert(id);
    // The simulated bench's panel belongs to the main frame, which is given its handler when
    // the panel exists (ShowSimulatedBenchPanel).
    program.erase(goniax::ID_SIM_PANEL);
    const std::vector<int> viewIds = goniax::PatternCommands().view.Ids();
    const std::vector<int> frameIds = goniax::PatternCommands().frame.Ids();
    std::set<int> rows(frameIds.begin(), frameIds.end());
    for (int id : viewIds)
        if (id < lab::ID_FILE_NEW) {
            // Insertion fails when the id is already present, which reveals a command claimed by
            // both the frame and the view.
            EXPECT_TRUE(rows.insert(id).second) << "two owners: " << id;
        }
    // Equality works both ways: it catches a menu or toolbar command without a row, and a row that
    // no menu or button offers. The fixed count also catches a command dropped from both sides at
    // once.
    EXPECT_EQ(program, rows);
    EXPECT_EQ(program.size(), 18u);
    // The view's commands are the context menu's and the zoom and text export; the frame's open
    // dialogs over whichever document is active, so they work without a view as well.
    for (int id : {goniax::ID_INIT_CURSOR, goniax::ID_CONTEXT_ZOOM_WINDOW, goniax::ID_WRITE_TEXT})
        EXPECT_NE(std::find(viewIds.begin(), viewIds.end(), id), viewIds.end()) << id;
    for (int id : {goniax::ID_WRITE_XLSX, goniax::ID_STAGE, goniax::ID_COPY_PASTE})
        EXPECT_NE(std::find(frameIds.begin(), frameIds.end(), id), frameIds.end()) << id;
}

}  // namespace
