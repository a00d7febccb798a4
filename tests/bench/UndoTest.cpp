/*
 * Drives undo and redo through the real application, with a scripted prompt and a simulated meter
 * and card. A table of changes, each made through its dialog or view, runs through one common
 * test: save, change, undo to the saved state, redo to the changed one. The other tests cover what
 * the table cannot: saves in mid-history, refusal while measuring, the history limit, dialogs left
 * open and the menu. States are compared by the bytes the document would save plus its
 * temperatures, so a difference in anything stored counts.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bench/dialogs/CAcqSeriesDlg.h"
#include "bench/dialogs/CAcqTimeDlg.h"
#include "bench/dialogs/CCurveSelectDlg.h"
#include "bench/dialogs/CDiodeDlg.h"
#include "bench/dialogs/CFitDlg.h"
#include "bench/dialogs/CPointEditDlg.h"
#include "bench/document/CGraphSet.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "bench/shell/CVexView.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/RecoveryStore.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/support/SimMeterBench.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace vex;
using lab::NO_VALUE;

// The bench program with one document window, its meter and card simulated; series 1 holds ten
// points in order, the timed columns five.
class UndoTest : public ::testing::Test {
public:
    // The simulated instruments are put in place before InitInstance, so the program finds them
    // from its start. The cells are then filled directly, which records no undo step: each test
    // begins with an empty history.
    void SetUp() override {
        ASSERT_TRUE(sim.opened);
        sim.Equip(app.m_instruments);
        ASSERT_TRUE(app.InitInstance(QString(), {dir + "/profile.ini", false}));
        frame = app.MainFrame();
        frame->resize(900, 700);
        doc = app.m_docs[0];
        child = frame->FrameOf(doc);
        view = child->View();
        // Row r holds 10r mA, 1 + 0.05r V and r²/2 mW, so row 9 holds 90 mA, 1.45 V and 40.5 mW.
        // The currents rise, and the first free row is 10, the row named in the acquisition steps
        // below.
        for (int r = 0; r < 10; ++r) {
            doc->Cell(r, COL_ILASER1) = 10.0f * r;
            doc->Cell(r, COL_VLASER1) = 1.0f + 0.05f * r;
            doc->Cell(r, COL_P1) = 0.5f * r * r;
        }
        for (int r = 0; r < 5; ++r) {
            doc->Cell(r, COL_T) = 5.0f * r;
            doc->Cell(r, COL_ILASER_T) = 40.0f;
            doc->Cell(r, COL_P_T) = 2.0f - 0.1f * r;
        }
        QCoreApplication::processEvents();
        view->repaint();
    }
    // Clears the modified mark of each document window still open, so the application closes
    // without unsaved changes. The cast passes over child windows of other kinds.
    void TearDown() override {
        for (lab::MdiChild* c : frame->Children())
            if (auto* f = qobject_cast<CChildFrame*>(c)) f->Doc()->SetModifiedFlag(false);
    }

    // Saves through the window, as "Enregistrer" does: the history's clean state is now.
    void Save() { ASSERT_EQ(child->SaveDocument(dir + "/undo.ban"), QString()); }
    // Goes through the command router as a menu item or shortcut would, so the command's enabled
    // state counts too.
    bool Run(int id) { return frame->Router().Execute(id); }
    std::string UndoText() const { return frame->Router().StateOf(lab::ID_EDIT_UNDO).text; }
    bool CanUndo() const { return frame->Router().StateOf(lab::ID_EDIT_UNDO).enabled; }
    bool CanRedo() const { return frame->Router().StateOf(lab::ID_EDIT_REDO).enabled; }
    // The idle update comes first because the title and its star are brought up to date there and
    // not at the moment of the change.
    bool TitleMarked() {
        frame->IdleUpdate();
        return lab::ShownTitle(frame->ActiveChild()).endsWith('*');
    }

    // Sets the simulated supply so the card reads the given current (mA) and voltage (V).
    void Supply(double ma, double volts) {
        // Channel 1 senses the current at 100 mA per volt, so 200 mA reads as 2.0 V. The values
        // are captured by copy because the function is called long after this one has returned.
        sim.volts = [ma, volts](int channel) { return channel == 1 ? ma / 100.0 : volts; };
    }
    // A click of "&Acquérir", the meter answering it with the given power.
    void Acquire(CAcqSeriesDlg& dlg, double ma, double volts, double watts) {
        Supply(ma, volts);
        dlg.OnAcquire();
        // When the card reading fails the click leaves no point waiting, and there is nothing for
        // the meter to answer.
        if (!dlg.PointPending()) return;
        // The power is set after the click and before the delivery, so the answer that completes
        // the point is the one carrying it.
        sim.watts = watts;
        sim.Deliver(*dlg.m_link);
        // Each look is one tick of timer 2. The loop ends as soon as the dialog stops that timer,
        // and after 11 looks at the latest.
        for (int look = 0; look < 11 && dlg.Timers().IsActive(2); ++look) dlg.OnTimer(2);
    }
    // One reading of a running timed acquisition, answered with watts.
    void Tick(CAcqTimeDlg& dlg, double watts) {
        sim.watts = watts;
        dlg.OnTimer(CAcqTimeDlg::READING_TIMER);
        if (!dlg.PointPending()) return;
        sim.Deliver(*dlg.m_link);
        for (int look = 0; look < 11 && dlg.Timers().IsActive(2); ++look) dlg.OnTimer(2);
    }
    // Uses click() and not the handler, so a disabled button does nothing, as for a user.
    static void Press(lab::CDialog& dlg, int id) { dlg.Control<QAbstractButton>(id)->click(); }

    // The view's regression dialog, open while run runs; closed after it when close is set.
    void WithFitDialog(const std::function<void(CFitDlg&)>& run, bool close = true) {
        view->OnRegressions();
        // An ASSERT here only leaves this helper; the calling test goes on with its next line.
        ASSERT_NE(view->m_pFitDlg, nullptr);
        run(*view->m_pFitDlg);
        // The pointer is tested again because run may have closed the dialog itself.
        if (close && view->m_pFitDlg) view->m_pFitDlg->Close();
        // Qt carries out deleteLater only from an event loop, and the tests do not run one.
        // Without this line the closed dialog would live on into the next step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The view's point editor, open while run runs; closed after it when close is set.
    void WithPointEditor(const std::function<void(CPointEditDlg&)>& run, bool close = true) {
        view->OnEditPoints();
        ASSERT_NE(view->m_pEditDlg, nullptr);
        run(*view->m_pEditDlg);
        if (close && view->m_pEditDlg) view->m_pEditDlg->OnClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What undo must give back: the file's bytes and the temperatures of its side file.
    struct State {
        std::vector<uint8_t> bytes;
        std::vector<double> celsius;
        // Compares member by member and exactly, with no tolerance for the temperatures.
        bool operator==(const State&) const = default;
    };
    // The temperatures are taken separately because they are not among the bytes of the document
    // file.
    State Now() const {
        const DiodeAnalysis& a = doc->m_analysis;
        return {doc->SaveBytes(), {a.celsius[0], a.celsius[1], a.celsius[2]}};
    }

    QString dir = QString::fromStdString(labtest::TempDir());
    lab::RecoveryStore store{dir + "/recovery"};
    // The store and the prompt are put in place before app is constructed and, members being
    // destroyed in reverse order, withdrawn only after it is gone. Keep app below them and below
    // sim.
    lab::ScopedRecoveryStore storeScope{store};
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt promptScope{prompt};
    labtest::SimMeterBench sim;
    CShellApp app;
    CMainFrame* frame = nullptr;
    CChildFrame* child = nullptr;
    CVexDoc* doc = nullptr;
    CVexView* view = nullptr;
};

// One change a user makes, through the handler or command that makes it, and the name its
// step shows after "Annuler ".
struct Change {
    // Also becomes the suffix of the test's name, so it may hold only letters and digits and must
    // be unique in the table.
    const char* test;
    const char* step;
    // Takes the fixture as an argument because the table is built before any fixture exists.
    std::function<void(UndoTest&)> make;
    std::function<void(UndoTest&)> prepare = nullptr;  // before the document is saved
};

// Prints the case by name in GoogleTest's messages.
void PrintTo(const Change& change, std::ostream* os) {
    *os << change.test;
}

// Uses WithParamInterface because UndoTest already derives from ::testing::Test; TestWithParam
// would bring in a second Test base.
class UndoChangeTest : public UndoTest, public ::testing::WithParamInterface<Change> {};

TEST_P(UndoChangeTest, UndoGivesBackTheSavedBytesAndRedoTheChangedOnes) {
    const Change& change = GetParam();
    // Must come before Save: what it does then belongs to the saved state and not to the step
    // under test.
    if (change.prepare) change.prepare(*this);
    Save();
    const State before = Now();
    EXPECT_FALSE(TitleMarked());

    change.make(*this);
    const State after = Now();
    // Stops the test here, since undoing a change that altered nothing would pass without proving
    // anything.
    ASSERT_NE(after, before) << "the change changes what the document stores";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(TitleMarked());
    EXPECT_EQ(UndoText(), std::string("&Annuler ") + change.step);

    ASSERT_TRUE(CanUndo());
    EXPECT_TRUE(Run(lab::ID_EDIT_UNDO));
    EXPECT_TRUE(Now() == before) << "undo restores every stored bit";
    // Undo has to bring back the clean mark as well as the data, because the save was made at
    // exactly this point of the history.
    EXPECT_FALSE(doc->IsModified()) << "back at the saved state";
    EXPECT_FALSE(TitleMarked());
    EXPECT_EQ(frame->Router().StateOf(lab::ID_EDIT_REDO).text,
              std::string("&Rétablir ") + change.step);

    ASSERT_TRUE(CanRedo());
    EXPECT_TRUE(Run(lab::ID_EDIT_REDO));
    EXPECT_TRUE(Now() == after) << "redo makes the change again, bit for bit";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(TitleMarked());
}

// Each entry must leave exactly one step after the save, since the common test undoes once and
// expects the saved state. To cover a new kind of change, add an entry here.
const Change CHANGES[] = {
    {"PointStored", "Mémoriser la ligne 3",
     [](UndoTest& t) {
         t.WithPointEditor([](CPointEditDlg& d) {
             d.Control<QLineEdit>(CPointEditDlg::ID_ROW)->setText("3");
             UndoTest::Press(d, CPointEditDlg::ID_GO_TO_ROW);
             // Two cells of the row change, P1 from 4.5 to 3.5 and the timed power from 1.7 to
             // -0.25, yet storing them is one step.
             d.Control<QLineEdit>(CPointEditDlg::MIDDLE_IDS[2])->setText("3.5");
             d.Control<QLineEdit>(CPointEditDlg::MIDDLE_IDS[11])->setText("-0.25");
             UndoTest::Press(d, CPointEditDlg::ID_STORE);
         });
     }},
    {"PointRowCleared", "Effacer la ligne 2",
     [](UndoTest& t) {
         t.WithPointEditor([](CPointEditDlg& d) {
             d.Control<QLineEdit>(CPointEditDlg::ID_ROW)->setText("2");
             UndoTest::Press(d, CPointEditDlg::ID_GO_TO_ROW);
             UndoTest::Press(d, CPointEditDlg::ID_CLEAR_ROW);
         });
     }},
    {"CurvesChosen", "Sélection des courbes",
     [](UndoTest& t) {
         CCurveSelectDlg dlg(t.app);
         dlg.OnInitDialog();
         dlg.Control<QRadioButton>(1009)->click();  // P=f(Vlaser): series 1 ticked
         dlg.Control<QAbstractButton>(1004)->click();
         dlg.OnOK();
     }},
    {"FitCurveChosen", "Choisir la courbe 1",
     [](UndoTest& t) { t.WithFitDialog([](CFitDlg& d) { d.SelectCurve(1); }); }},
    {"FitTypeChosen", "Type de régression de la courbe 0",
     [](UndoTest& t) {
         t.WithFitDialog([](CFitDlg& d) {
             // The index is set first, because the handler takes no argument and has to find the
             // new choice in the combo box.
             d.Control<QComboBox>(CFitDlg::ID_TYPE)->setCurrentIndex(2);
             d.OnTypeChange();
         });
     }},
    {"FitShown", "Tracer la régression de la courbe 0",
     [](UndoTest& t) {
         t.WithFitDialog([](CFitDlg& d) { UndoTest::Press(d, CFitDlg::ID_DRAW_FIT); });
     }},
    {"FitComputed", "Calculer la régression de la courbe 0",
     [](UndoTest& t) { t.WithFitDialog([](CFitDlg& d) { d.Compute(); }); },
     [](UndoTest& t) {
         // Selects all ten points of curve 0 before the save, so that computing the fit is the
         // only change left to undo.
         for (int r = 0; r < 10; ++r) t.doc->m_pGraphs->SetFlag(0, 0, r, PF_SELECTED);
     }},
    {"FitPointsSelectedOnTheGraph", "Sélectionner des points de la courbe 0",
     [](UndoTest& t) {
         t.WithFitDialog([&t](CFitDlg&) {
             CVexView* v = t.view;
             // The drag runs from 2 pixels inside the top left corner to 2 pixels inside the
             // bottom right one, so its rectangle covers the curve wherever the axes place it.
             const QPoint end(v->width() - 2, v->height() - 2);
             QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
             QTest::mouseMove(v, QPoint(v->width() / 2, v->height() / 2));
             QTest::mouseMove(v, end);
             QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, end);
         });
     }},
    {"SeriesPointAcquired", "Acquisition série 1, ligne 10",
     [](UndoTest& t) {
         CAcqSeriesDlg dlg(t.app);
         dlg.OnInitDialog();
         // 200 mA lies above the 90 mA of the last row, so the series stays in order and closing
         // the dialog adds no sorting step on top of the acquisition.
         t.Acquire(dlg, 200.0, 1.6, 0.004);
         dlg.OnCancel();
     }},
    {"SeriesInitialised", "Initialiser la série 1",
     [](UndoTest& t) {
         CAcqSeriesDlg dlg(t.app);
         dlg.OnInitDialog();
         dlg.OnClearSeries();
         dlg.OnCancel();
     }},
    {"SeriesSortedOnClosing", "Classer les séries",
     [](UndoTest& t) {
         CAcqSeriesDlg dlg(t.app);
         dlg.OnInitDialog();
         // setChecked does not emit clicked, so the handler is called by hand on the next line.
         dlg.Control<QRadioButton>(CAcqSeriesDlg::ID_SERIES3)->setChecked(true);
         dlg.OnSeriesButton();
         dlg.OnCancel();
     },
     [](UndoTest& t) {
         // Series 3 out of order, as the point editor can leave it.
         for (int r = 0; r < 3; ++r) {
             // The currents fall, 30, 20, 10 mA, each with its own voltage and power, so sorting
             // has to move values between rows.
             t.doc->Cell(r, COL_ILASER3) = 30.0f - 10.0f * r;
             t.doc->Cell(r, COL_VLASER3) = 1.5f - 0.1f * r;
             t.doc->Cell(r, COL_P3) = 3.0f - r;
         }
     }},
    {"TimedRun", "Acquisition P=f(t)",
     [](UndoTest& t) {
         CAcqTimeDlg dlg(t.app);
         dlg.OnInitDialog();
         t.Supply(45.0, 1.6);
         // The first call starts the run and the second, after two readings, stops it. Everything
         // in between is a single step, although each reading stores a row.
         dlg.OnAcquire();
         t.Tick(dlg, 0.003);
         t.Tick(dlg, 0.0031);
         dlg.OnAcquire();
         dlg.OnCancel();
         // The second reading, 0.0031 W, lands in row 1 as 3.1 mW in place of the 1.9 from the
         // fixture: a run starts again at row 0.
         EXPECT_NEAR(t.doc->Cell(1, COL_P_T), 3.1f, 1e-4f);
     },
     // Opening the dialog shows the timed graph without marking anything: from the start.
     [](UndoTest& t) { t.doc->m_graphType = GRAPH_P_T; }},
    {"DiodeTemperatureTyped", "Température de la série 1",
     [](UndoTest& t) {
         CDiodeDlg dlg(*t.doc);
         dlg.OnInitDialog();
         // The temperature is held outside the file's bytes, so this case relies on the celsius
         // part of State.
         dlg.Control<QLineEdit>(CDiodeDlg::ID_TEMPERATURE[0])->setText("25");
         dlg.OnChange();
     }},
};

INSTANTIATE_TEST_SUITE_P(BenchChanges, UndoChangeTest, ::testing::ValuesIn(CHANGES),
                         [](const auto& info) { return std::string(info.param.test); });

TEST_F(UndoTest, TheModifiedMarkFollowsTheSavedStateThroughUndoRedoAndSaves) {
    // Opens and closes an editor for each stored value, so the steps must outlive the dialog that
    // made them.
    auto store = [this](const char* row, const char* value) {
        WithPointEditor([&](CPointEditDlg& d) {
            d.Control<QLineEdit>(CPointEditDlg::ID_ROW)->setText(row);
            Press(d, CPointEditDlg::ID_GO_TO_ROW);
            d.Control<QLineEdit>(CPointEditDlg::MIDDLE_IDS[0])->setText(value);
            Press(d, CPointEditDlg::ID_STORE);
        });
    };
    store("1", "11");
    store("2", "22");
    // The clean state is now the one after two steps; the third store moves away from it.
    Save();
    const State saved = Now();
    store("3", "33");
    const State third = Now();
    // One command and what must hold after it; row1 is the first cell of row 1, which is 10 in the
    // fixture and 11 once the first step is applied.
    struct Move {
        int command;
        bool modified;
        float row1;
    };
    // Undo past the save, redo to it, then a save in the middle of the history.
    for (const Move& m :
         {Move{lab::ID_EDIT_UNDO, false, 11.0f}, Move{lab::ID_EDIT_UNDO, true, 11.0f},
          Move{lab::ID_EDIT_UNDO, true, 10.0f}, Move{lab::ID_EDIT_REDO, true, 11.0f},
          Move{lab::ID_EDIT_REDO, false, 11.0f}, Move{lab::ID_EDIT_REDO, true, 11.0f}}) {
        EXPECT_TRUE(Run(m.command));
        EXPECT_EQ(doc->IsModified(), m.modified);
        EXPECT_EQ(TitleMarked(), m.modified);
        EXPECT_EQ(doc->Cell(1, 0), m.row1);
    }
    // Three undos and three redos end where they began, after the third step.
    EXPECT_TRUE(Now() == third);
    EXPECT_TRUE(Run(lab::ID_EDIT_UNDO));
    EXPECT_TRUE(Now() == saved);
    Save();  // the history now holds steps on both sides of the saved state
    EXPECT_TRUE(Run(lab::ID_EDIT_REDO));
    EXPECT_TRUE(doc->IsModified());
    // One step back from the redone third change is the saved state; the next undo goes past it to
    // the state holding only the first step.
    EXPECT_TRUE(Run(lab::ID_EDIT_UNDO));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(Run(lab::ID_EDIT_UNDO));
    EXPECT_TRUE(doc->IsModified());
    // A new change after an undo drops the branch that held the saved state.
    store("4", "44");
    EXPECT_FALSE(CanRedo());
    EXPECT_TRUE(Run(lab::ID_EDIT_UNDO));
    EXPECT_TRUE(doc->IsModified()) << "no state of the history is the saved one any more";
}

TEST_F(UndoTest, UndoAndRedoAreRefusedWhileAnAcquisitionMeasures) {
    // Makes a step to undo first; with an empty history the refusals below would hold for the
    // wrong reason.
    WithPointEditor([](CPointEditDlg& d) {
        d.Control<QLineEdit>(CPointEditDlg::MIDDLE_IDS[0])->setText("1.5");
        Press(d, CPointEditDlg::ID_STORE);
    });
    {
        CAcqSeriesDlg dlg(app);
        dlg.OnInitDialog();
        EXPECT_FALSE(CanUndo()) << "the meter is polled all the time the dialog is open";
        Acquire(dlg, 200.0, 1.6, 0.004);
        EXPECT_FALSE(CanUndo());
        const State measured = Now();
        // The command is sent although it is disabled, to show that the refusal protects the data
        // and does not merely grey the menu.
        Run(lab::ID_EDIT_UNDO);
        EXPECT_TRUE(Now() == measured);
        dlg.OnCancel();
    }
    // The point acquired during the refusal is in the history all the same, and can be undone once
    // the dialog is closed.
    EXPECT_EQ(UndoText(), "&Annuler Acquisition série 1, ligne 10");
    EXPECT_TRUE(CanUndo());

    CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    EXPECT_TRUE(CanUndo()) << "the timed dialog measures only while it runs";
    dlg.OnAcquire();
    Tick(dlg, 0.003);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    const State running = Now();
    Run(lab::ID_EDIT_UNDO);
    EXPECT_TRUE(Now() == running);
    // The second call stops the run, and undo is available again with the dialog still open.
    dlg.OnAcquire();
    EXPECT_TRUE(CanUndo());
    dlg.OnCancel();
}

TEST_F(UndoTest, EachAcquiredPointIsAStepAndAFailedClickMarksWithoutOne) {
    Save();
    CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    // The simulated card stays busy, so the reading fails and the click stores no point.
    sim.card.stuckBusy = true;
    dlg.OnAcquire();
    EXPECT_EQ(dlg.m_status, "Erreur de lecture carte Eurosmart !");
    EXPECT_TRUE(doc->IsModified()) << "every click marks the document";
    sim.card.stuckBusy = false;
    Acquire(dlg, 200.0, 1.6, 0.004);
    Acquire(dlg, 300.0, 1.7, 0.005);
    dlg.OnCancel();
    EXPECT_EQ(UndoText(), "&Annuler Acquisition série 1, ligne 11");
    // Takes back only the 300 mA point in row 11; the 200 mA point in row 10 is a step of its own
    // and must remain.
    EXPECT_TRUE(Run(lab::ID_EDIT_UNDO));
    EXPECT_EQ(doc->Cell(11, COL_ILASER1), NO_VALUE);
    EXPECT_NEAR(doc->Cell(10, COL_ILASER1), 200.0f, 0.2f);
    EXPECT_TRUE(Run(lab::ID_EDIT_UNDO));
    EXPECT_EQ(doc->Cell(10, COL_ILASER1), NO_VALUE);
    // Two undos empty the history, which shows that the failed click left no step in it.
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(doc->IsModified()) << "back at the saved bytes, whatever the click marked";
}

TEST_F(UndoTest, TheHistoryKeepsTheLatestHundredChanges) {
    view->OnEditPoints();
    CPointEditDlg& editor = *view->m_pEditDlg;
    // Stores 1 to 120 in the time cell of row 0 through one editor, each store being a step of its
    // own.
    for (int i = 1; i <= 120; ++i) {
        editor.Control<QLineEdit>(CPointEditDlg::MIDDLE_IDS[9])->setText(QString::number(i));
        Press(editor, CPointEditDlg::ID_STORE);
    }
    int undone = 0;
    // The bound of 200 ends the loop even if undo stayed available for good.
    while (CanUndo() && undone < 200) {
        Run(lab::ID_EDIT_UNDO);
        ++undone;
    }
    EXPECT_EQ(undone, lab::DocumentHistory::UNDO_LIMIT);
    // With 120 steps and a limit of 100, undoing 120 down to 21 leaves the 20 written by the last
    // forgotten step.
    EXPECT_EQ(doc->Cell(0, COL_T), 20.0f) << "the oldest twenty changes are forgotten";
    // The clean starting state lies before the forgotten steps, so undo can no longer reach it.
    EXPECT_TRUE(doc->IsModified());
    editor.OnClose();
}

TEST_F(UndoTest, OpenDialogsShowTheDocumentAfterUndoAndRedo) {
    WithPointEditor(
        [this](CPointEditDlg& d) {
            d.Control<QLineEdit>(CPointEditDlg::MIDDLE_IDS[2])->setText("7.25");
            Press(d, CPointEditDlg::ID_STORE);
            Run(lab::ID_EDIT_UNDO);
            // The fixture's P1 in row 0 is 0, shown with three decimals; the open editor must
            // refresh its field itself.
            EXPECT_EQ(d.Control<QLineEdit>(CPointEditDlg::MIDDLE_IDS[2])->text(), "0.000");
            Run(lab::ID_EDIT_REDO);
            EXPECT_EQ(d.Control<QLineEdit>(CPointEditDlg::MIDDLE_IDS[2])->text(), "7.250");
        },
        false);
    // A QPointer turns null when its object is deleted, so the check below proves that the editor
    // is really destroyed before the next undo.
    QPointer<CPointEditDlg> editor = view->m_pEditDlg;
    ASSERT_TRUE(editor);
    editor->OnClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor);
    EXPECT_TRUE(Run(lab::ID_EDIT_UNDO)) << "the editor that made the step is gone";
    EXPECT_EQ(doc->Cell(0, COL_P1), 0.0f);

    WithFitDialog([this](CFitDlg& d) {
        // Builds two steps, the choice of curve 1 and then fit type 3. The undos take back the
        // type first and then the curve, and the dialog's controls must follow each time.
        d.SelectCurve(1);
        QComboBox* type = d.Control<QComboBox>(CFitDlg::ID_TYPE);
        type->setCurrentIndex(3);
        d.OnTypeChange();
        Run(lab::ID_EDIT_UNDO);
        EXPECT_EQ(type->currentText(), type->itemText(0));
        Run(lab::ID_EDIT_UNDO);
        EXPECT_EQ(doc->m_curve, 0);
        EXPECT_TRUE(d.Control<QRadioButton>(CFitDlg::CURVE_IDS[0])->isChecked());
        Run(lab::ID_EDIT_REDO);
        EXPECT_TRUE(d.Control<QRadioButton>(CFitDlg::CURVE_IDS[1])->isChecked());
        Run(lab::ID_EDIT_REDO);
        EXPECT_EQ(type->currentText(), type->itemText(3));
    });
    EXPECT_EQ(UndoText(), "&Annuler Type de régression de la courbe 1");
    EXPECT_TRUE(Run(lab::ID_EDIT_UNDO)) << "the regression dialog is closed";
    // Curve 1 is back at fit type 0 in the document itself, with no dialog open to carry the
    // change.
    EXPECT_EQ(doc->m_pGraphs->m_fitType[0][1], 0);
}

TEST_F(UndoTest, TheEditMenuLeadsWithUndoAndRedoAboveTheGraphCopy) {
    QMenu* edit = nullptr;
    // Found by its text, ampersand included, so renaming the menu makes the next assertion fail.
    for (QAction* top : frame->menuBar()->actions())
        if (top->text() == QStringLiteral("&Edition")) edit = top->menu();
    ASSERT_NE(edit, nullptr);
    const QList<QAction*> items = edit->actions();
    // Asserted before the items are indexed, so a shorter menu fails here and is not read past its
    // end.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], frame->Router().Action(lab::ID_EDIT_UNDO));
    EXPECT_EQ(items[1], frame->Router().Action(lab::ID_EDIT_REDO));
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->text(), QStringLiteral("Copier le &graphique"));
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(items[1]->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                   QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    // Brings texts and enabled states up to date; with an empty history undo shows its bare name,
    // no step after it, and both commands are disabled.
    frame->IdleUpdate();
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Annuler"));
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
}

}  // namespace
