/*
 * Makes changes to documents through the dialogs and functions a user's actions reach, then undoes
 * and redoes them through the main frame's command router. The result is judged by the bytes the
 * document would save, its modified flag, the star in the window title and the wording of the undo
 * step. A table of changes is run through one common test; the tests after it cover the saved
 * state, scans, the length of the history, an open regression dialog and a closed window. Undo and
 * redo act on the active window, so a test must have the document it means in front.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "pattern/dialogs/CCopyPasteDlg.h"
#include "pattern/dialogs/CCurveOpsDlg.h"
#include "pattern/dialogs/CFitDlg.h"
#include "pattern/dialogs/CGraphsDlg.h"
#include "pattern/dialogs/CScanDlg.h"
#include "pattern/document/CPointCursor.h"
#include "pattern/document/FitPicking.h"
#include "pattern/shell/MdiWindows.h"
#include "shared/ui/shell/DocumentHistory.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/RecoveryStore.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/pattern/PatternWindowFixture.h"

namespace {

using goniax::CVexDoc;

class UndoTest;

// One change a user makes, through the code that makes it, and the name it is undone by.
struct Change {
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    // Readies the document the change is made to and gives it; empty: the active document.
    std::function<CVexDoc&(UndoTest&)> target;
    // Makes the change. Whatever it needs beforehand belongs in target, which runs before the
    // reference bytes are taken.
    std::function<void(UndoTest&)> run;
    std::string stepName;
};

// GoogleTest finds this by its name and argument type and prints the change's name instead of the
// raw bytes of the struct.
void PrintTo(const Change& change, std::ostream* os) {
    *os << change.name;
}

class UndoTest : public patterntest::PatternWindowTest {
public:
    using PatternWindowTest::app;
    using PatternWindowTest::Doc;
    using PatternWindowTest::Frame;
    using PatternWindowTest::NewWindow;
    using PatternWindowTest::prompt;

    // Starts from two measured curves, the second with a title. The flag is cleared last, so that
    // a modified document afterwards means that the test itself changed it.
    void SetUp() override {
        PatternWindowTest::SetUp();
        Acquire(Doc(), 1);
        Acquire(Doc(), 2, 61, 1.0f);
        Doc().m_curves[1].m_curveTitle = "[2] avant";
        Doc().SetModifiedFlag(false);
    }
    // Clears the modified flag of the documents still open, the pasted and new ones included.
    // Children whose widget is not a CVexView give a null cast and are passed over.
    void TearDown() override {
        for (lab::MdiChild* child : Frame().Children())
            if (auto* view = qobject_cast<goniax::CVexView*>(child->widget()))
                view->GetDocument()->SetModifiedFlag(false);
    }

    lab::DocumentHistory& History(CVexDoc& doc) {
        lab::DocumentHistory* history = goniax::HistoryOf(doc);
        EXPECT_NE(history, nullptr);
        return *history;
    }
    // Runs the idle update before reading the title, so that the star is compared in its refreshed
    // state.
    bool TitleMarked() {
        Frame().IdleUpdate();
        return lab::ShownTitle(Frame().ActiveChild()).endsWith('*');
    }
    // Takes the command's own route instead of calling the history, so a locked history is tested
    // against what a user can trigger.
    void Undo() { Frame().Router().Execute(lab::ID_EDIT_UNDO); }
    void Redo() { Frame().Router().Execute(lab::ID_EDIT_REDO); }

    // The regression dialog on the active document, left open.
    goniax::CFitDlg& FitDialog() {
        // Fixed when the dialog opens: the dialog keeps working on this document even if another
        // window becomes active.
        CVexDoc* doc = &Doc();
        m_fitDlg = new goniax::CFitDlg(
            app, [doc] { return doc; }, &Frame());
        // The application is told of the dialog as well; CloseFitDialog has to take this pointer
        // back.
        app.m_pFitDlg = m_fitDlg;
        m_fitDlg->OnInitDialog();
        return *m_fitDlg;
    }
    // Opens the dialog, runs one action on it and closes it again, so the check that follows sees
    // the document without a dialog.
    CVexDoc* WithFitDialog(const std::function<void(goniax::CFitDlg&)>& run) {
        run(FitDialog());
        CloseFitDialog();
        return &Doc();
    }
    void CloseFitDialog() {
        // The QPointer turns null if the dialog was already destroyed, for example with its parent
        // frame, so it is not deleted twice. The application's plain pointer has no such help and
        // is reset by hand.
        if (m_fitDlg) delete m_fitDlg.data();
        app.m_pFitDlg = nullptr;
    }
    // Marks both points of regression 0 as picked, at rows 10 and 40 (10 + 30 * n), with x in
    // column 0 and y in column 1. It writes the fields directly, which suits preparation only.
    void PickBoth(CVexDoc& doc) {
        auto& fits = *doc.m_pFits;
        for (int n = 0; n < 2; ++n) {
            fits.m_pickXCol[0][n] = 0;
            fits.m_pickYCol[0][n] = 1;
            fits.m_pickRow[0][n] = 10 + 30 * n;
            fits.m_picked[0][n] = 1;
        }
    }
    // A whole scan of curve (0..3) without the stage: every point the substitute value.
    void Scan(int curve, const std::function<void(goniax::CScanDlg&)>& eachTick = {}) {
        goniax::CScanDlg dlg(app, Doc(), &Frame());
        dlg.OnInitDialog();
        dlg.Control<QComboBox>(1023)->setCurrentIndex(curve);
        dlg.OnStart();
        // The timer is played by hand, without waiting. The limit of 1000 ticks turns a scan that
        // would not end into a failed check instead of a hang.
        for (int ticks = 0; dlg.m_running && ticks < 1000; ++ticks) {
            dlg.OnTimer(goniax::CScanDlg::TIMER_STEP);
            // Called after the tick, so on the last call m_running is already false.
            if (eachTick) eachTick(dlg);
        }
        EXPECT_FALSE(dlg.m_running);
    }
    // Pastes into the active window. The graph numbers start at 0 and pick radio buttons by
    // offset: Paste(1, 1, 2) checks 1039 + 1 = 1040 and 1044 + 2 = 1046, and its step is named
    // after curve 3.
    void Paste(int sourceEntry, int sourceGraph, int destinationGraph) {
        goniax::CCopyPasteDlg dlg(app, &Frame());
        dlg.OnInitDialog();
        dlg.Control<QComboBox>(1038)->setCurrentIndex(sourceEntry);
        dlg.Control<QComboBox>(1043)->setCurrentIndex(0);  // the active window
        dlg.Control<QRadioButton>(1039 + sourceGraph)->setChecked(true);
        dlg.Control<QRadioButton>(1044 + destinationGraph)->setChecked(true);
        // Plays the refresh tick by hand between the choices and OK.
        dlg.OnTimer(goniax::CCopyPasteDlg::TIMER_REFRESH);
        dlg.OnOK();
    }

    // The order of these three members counts: the store is built from dir and the scope refers to
    // the store. They exist before SetUp runs, so the windows opened there already find this
    // store.
    QString dir = QString::fromStdString(labtest::TempDir());
    lab::RecoveryStore store{dir + "/recovery"};
    lab::ScopedRecoveryStore storeScope{store};
    QPointer<goniax::CFitDlg> m_fitDlg;
};

class UndoEveryChange : public UndoTest, public ::testing::WithParamInterface<Change> {};

// Takes the bytes before and after the change and expects undo and redo to move exactly between
// them, with the flag and the title star following.
TEST_P(UndoEveryChange, UndoGivesBackTheFileBytesAndRedoTheChange) {
    const Change& change = GetParam();
    CVexDoc& first = Doc();
    // Taken before target runs, since target may open a second window and make it active.
    const std::vector<uint8_t> firstBytes = first.SaveBytes();
    CVexDoc& doc = change.target ? change.target(*this) : Doc();
    // Preparation in target may have marked the document; clearing the flag here makes the
    // prepared state the unmodified one that undo must return to.
    doc.SetModifiedFlag(false);
    const std::vector<uint8_t> before = doc.SaveBytes();
    change.run(*this);
    const std::vector<uint8_t> after = doc.SaveBytes();
    // A change that does not reach the saved bytes cannot be tested here, as undoing it would show
    // no difference.
    ASSERT_NE(after, before) << "the change reached the file's bytes";
    ASSERT_TRUE(doc.IsModified());
    lab::DocumentHistory& history = History(doc);
    EXPECT_EQ(history.Stack().count(), 1) << "one step";
    EXPECT_EQ(history.UndoText().toStdString(), "&Annuler " + change.stepName);
    // Undo and Redo go to the active window; with another one in front they would act on the wrong
    // history.
    ASSERT_EQ(&Doc(), &doc) << "the window changed is the active one";

    Undo();
    EXPECT_EQ(doc.SaveBytes(), before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(TitleMarked());
    EXPECT_EQ(history.RedoText().toStdString(), "&Rétablir " + change.stepName);

    Redo();
    EXPECT_EQ(doc.SaveBytes(), after);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(TitleMarked());
    if (&doc != &first) {
        EXPECT_EQ(first.SaveBytes(), firstBytes) << "the source is left alone";
    }
}

// Gives the fixture's NewWindow the form target asks for, so the paste goes into a document other
// than the measured one.
CVexDoc& NewWindowOf(UndoTest& t) {
    return t.NewWindow();
}

// In the step names curves count from 1 and regressions from 0: index 1 in the curve list is
// "courbe 2", while the first regression is "régression 0".
const Change CHANGES[] = {
    {"CurveNormalised",
     {},
     [](UndoTest& t) {
         goniax::CCurveOpsDlg dlg(t.app, &t.Frame());
         dlg.OnInitDialog();
         dlg.Control<QCheckBox>(goniax::CCurveOpsDlg::ID_NORMALISE)->setChecked(true);
         dlg.OnApply();
     },
     "Normaliser la courbe 1"},
    {"SecondCurveInvertedShiftedAndRetitled",
     {},
     [](UndoTest& t) {
         goniax::CCurveOpsDlg dlg(t.app, &t.Frame());
         dlg.OnInitDialog();
         dlg.Control<QComboBox>(goniax::CCurveOpsDlg::ID_CURVE)->setCurrentIndex(1);
         // The handler is called directly after the choice, and the boxes are checked after that.
         // With several operations at once the step gets the general name instead of that of a
         // single one.
         dlg.OnSelectCurve();
         for (int id : {goniax::CCurveOpsDlg::ID_INVERT, goniax::CCurveOpsDlg::ID_DO_SHIFT,
                        goniax::CCurveOpsDlg::ID_RETITLE})
             dlg.Control<QCheckBox>(id)->setChecked(true);
         dlg.Control<QLineEdit>(goniax::CCurveOpsDlg::ID_TITLE)->setText("[2] après");
         dlg.OnApply();
     },
     "Opérations sur la courbe 2"},
    {"ModelCurveDrawn",
     {},
     [](UndoTest& t) {
         goniax::CGraphsDlg dlg(t.app, &t.Frame());
         dlg.OnInitDialog();
         dlg.Control<QCheckBox>(goniax::CGraphsDlg::ID_MODEL)->setChecked(true);
         dlg.Control<QLineEdit>(goniax::CGraphsDlg::ID_THETA_3DB)->setText("12");
         dlg.OnOK();
     },
     "Choisir les graphes à tracer"},
    {"CurvePastedIntoAnotherWindow", NewWindowOf, [](UndoTest& t) { t.Paste(1, 1, 2); },
     "Coller dans la courbe 3"},
    {"CurvePastedOverAnotherOfTheSameWindow",
     {},
     [](UndoTest& t) { t.Paste(0, 0, 1); },
     "Coller dans la courbe 2"},
    {"FitTypeChosen",
     {},
     [](UndoTest& t) {
         t.WithFitDialog([](goniax::CFitDlg& d) {
             // Has to differ from the type the document starts with, or the bytes would not
             // change.
             d.Control<QComboBox>(goniax::CFitDlg::ID_TYPE)->setCurrentIndex(3);
             d.OnTypeChange();
         });
     },
     "Changer le type de la régression 0"},
    {"FitHidden",
     {},
     [](UndoTest& t) {
         t.WithFitDialog([](goniax::CFitDlg& d) {
             // click() is used because setChecked() would not emit the clicked signal. The button
             // starts checked, so one click hides the curve.
             d.Control<QAbstractButton>(goniax::CFitDlg::ID_DRAW_FIT)->click();
         });
     },
     "Effacer le tracé de la régression 0"},
    {"FitComputed",
     [](UndoTest& t) -> CVexDoc& {
         // Picking is done here and not in run, so that the one step recorded is the computation.
         t.PickBoth(t.Doc());
         return t.Doc();
     },
     [](UndoTest& t) { t.WithFitDialog([](goniax::CFitDlg& d) { d.Compute(); }); },
     "Calculer la régression 0"},
    {"FitPointPicked",
     [](UndoTest& t) -> CVexDoc& {
         CVexDoc& doc = t.Doc();
         // Asks for point 2 of regression 0. The marks are then put exactly on row 20, with the
         // cell values multiplied by the document's units.
         doc.m_pFits->m_picking[0] = 2;
         doc.m_window.m_markX = doc.Cell(20, 0) * doc.m_unitX;
         doc.m_window.m_markY = doc.Cell(20, 1) * doc.m_unitY;
         return doc;
     },
     [](UndoTest& t) {
         goniax::CPointCursor cursor(&t.Doc(), goniax::TABLE_STRIDE);
         EXPECT_TRUE(goniax::PickFitPoint(t.Doc(), cursor));
     },
     "Choisir le point 2 de la régression 0"},
    {"ScanOverAMeasuredCurve", {}, [](UndoTest& t) { t.Scan(1); }, "Balayage de la courbe 2"},
    {"ScanOfANewCurve", {}, [](UndoTest& t) { t.Scan(3); }, "Balayage de la courbe 4"},
};

INSTANTIATE_TEST_SUITE_P(PatternChanges, UndoEveryChange, ::testing::ValuesIn(CHANGES),
                         [](const auto& info) { return std::string(info.param.name); });

// The steps are numbered 1 invert, 2 choose a regression, 3 scan, 4 normalise, and the save falls
// after step 2. The flag must be clear at that place in the history and set at the others visited.
TEST_F(UndoTest, TheSavedStateAloneIsUnmarkedAfterAnySequence) {
    auto apply = [this](int box) {
        goniax::CCurveOpsDlg dlg(app, &Frame());
        dlg.OnInitDialog();
        dlg.Control<QCheckBox>(box)->setChecked(true);
        dlg.OnApply();
    };
    apply(goniax::CCurveOpsDlg::ID_INVERT);
    WithFitDialog([](goniax::CFitDlg& d) { d.SelectFit(1); });
    const QString path = dir + "/suite.dia";
    // The answer is queued first, because the save command asks for a file name while it runs.
    prompt.QueueSaveFile(path);
    Frame().Router().Execute(lab::ID_FILE_SAVE);
    ASSERT_FALSE(Doc().IsModified());
    const std::vector<uint8_t> saved = Doc().SaveBytes();
    Scan(2);
    apply(goniax::CCurveOpsDlg::ID_NORMALISE);

    // Starting after step 4, the moves lead to 3, 2, 1, 2, 3, 4, 3; the two false entries are the
    // visits to the saved step 2. Step 1 counts as modified although the chosen regression is not
    // part of the file.
    const bool marks[] = {true, false, true, false, true, true, true};
    const std::function<void()> moves[] = {
        [this] { Undo(); }, [this] { Undo(); }, [this] { Undo(); }, [this] { Redo(); },
        [this] { Redo(); }, [this] { Redo(); }, [this] { Undo(); }};
    for (int k = 0; k < 7; ++k) {
        moves[k]();
        EXPECT_EQ(Doc().IsModified(), marks[k]) << "move " << k;
        EXPECT_EQ(TitleMarked(), marks[k]) << "move " << k;
    }
    // Back at the save: the document is the file.
    Undo();
    ASSERT_FALSE(Doc().IsModified());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), saved);
    EXPECT_EQ(Doc().SaveBytes(), saved);

    // A new change after undoing drops what could be redone, the saved state with it.
    Undo();
    // Made at step 1, this replaces steps 2 to 4. Undoing it leads back to step 1, which was never
    // the saved state.
    apply(goniax::CCurveOpsDlg::ID_INVERT);
    EXPECT_FALSE(History(Doc()).CanRedo());
    Undo();
    EXPECT_TRUE(Doc().IsModified()) << "the saved state is no longer in the history";
}

TEST_F(UndoTest, AScanIsOneStepAndLocksTheHistoryWhileItRuns) {
    // Puts a step in the history first; without it there would be nothing to undo and the lock
    // would not be shown.
    WithFitDialog([](goniax::CFitDlg& d) { d.SelectFit(1); });
    lab::DocumentHistory& history = History(Doc());
    const std::vector<uint8_t> before = Doc().SaveBytes();
    int lockedTicks = 0;
    Scan(0, [&](goniax::CScanDlg& dlg) {
        // Every point stored is in the recovery copy at once, as before there was a history.
        const QStringList copies = QDir(store.Folder()).entryList({"*.dia"}, QDir::Files);
        // A failed ASSERT in here leaves only this callback; the scan goes on with its next tick.
        ASSERT_EQ(copies.size(), 1);
        QFile copy(store.Folder() + "/" + copies.front());
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        const QByteArray bytes = copy.readAll();
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), Doc().SaveBytes())
            << "point " << dlg.m_pointIndex;
        // The last tick ends the scan and frees the history, so the lock is checked only while it
        // runs.
        if (!dlg.m_running) return;
        EXPECT_TRUE(history.IsLocked());
        EXPECT_FALSE(history.CanUndo());
        // Must have no effect: the two steps counted after the scan and the recovery copy of the
        // next tick would show it.
        Frame().Router().Execute(lab::ID_EDIT_UNDO);
        lab::CommandState state = Frame().Router().StateOf(lab::ID_EDIT_UNDO);
        EXPECT_FALSE(state.enabled);
        ++lockedTicks;
    });
    // Makes sure that the checks in the callback really ran, and many times over.
    EXPECT_GT(lockedTicks, 50);
    EXPECT_FALSE(history.IsLocked());
    EXPECT_EQ(history.Stack().count(), 2) << "the fit and the scan";
    EXPECT_EQ(history.UndoText(), QString::fromUtf8("&Annuler Balayage de la courbe 1"));
    Undo();
    EXPECT_EQ(history.UndoText(), QString::fromUtf8("&Annuler Choisir la régression 1"));
    EXPECT_EQ(Doc().SaveBytes(), before);
}

TEST_F(UndoTest, AScanStoppedBeforeItsFirstPointIsStillOneStep) {
    const std::vector<uint8_t> before = Doc().SaveBytes();
    goniax::CScanDlg dlg(app, Doc(), &Frame());
    dlg.OnInitDialog();
    // The first call starts the scan and the second one stops it, before a single timer tick has
    // been played.
    dlg.OnStart();
    dlg.OnStart();  // "&Arrêter" at once: the curve was cleared all the same
    ASSERT_FALSE(dlg.m_running);
    EXPECT_NE(Doc().SaveBytes(), before);
    Undo();
    EXPECT_EQ(Doc().SaveBytes(), before);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(UndoTest, TheHistoryKeepsTheLastHundredSteps) {
    const std::vector<uint8_t> start = Doc().SaveBytes();
    goniax::CFitDlg& dlg = FitDialog();
    auto* type = dlg.Control<QComboBox>(goniax::CFitDlg::ID_TYPE);
    for (int k = 1; k <= 130; ++k) {
        // Two neighbouring values of k always give different types, so each call is a real change
        // and adds a step.
        type->setCurrentIndex(k % (goniax::MAX_FIT_TYPE + 1));
        dlg.OnTypeChange();
    }
    lab::DocumentHistory& history = History(Doc());
    EXPECT_EQ(history.Stack().count(), lab::DocumentHistory::UNDO_LIMIT);
    int undone = 0;
    while (history.CanUndo()) {
        Undo();
        ++undone;
    }
    EXPECT_EQ(undone, lab::DocumentHistory::UNDO_LIMIT);
    // The type chosen 100 changes ago, not the one the document started with.
    EXPECT_EQ(Doc().m_pFits->m_fitType[0], 30 % (goniax::MAX_FIT_TYPE + 1));
    EXPECT_NE(Doc().SaveBytes(), start);
    EXPECT_TRUE(Doc().IsModified()) << "the file's state fell out of the history";
    CloseFitDialog();
}

TEST_F(UndoTest, AnOpenRegressionDialogShowsTheDocumentAfterUndo) {
    goniax::CFitDlg& dlg = FitDialog();
    // Two steps follow: choosing regression 2, then hiding its curve. The undos take them back in
    // reverse order while the dialog stays open, and its buttons must follow the document.
    dlg.Control<QAbstractButton>(goniax::CFitDlg::FIT_IDS[2])->click();
    ASSERT_EQ(Doc().m_pFits->m_curFit, 2);
    dlg.Control<QAbstractButton>(goniax::CFitDlg::ID_DRAW_FIT)->click();
    ASSERT_EQ(Doc().m_pFits->m_fitShown[2], 0);

    Undo();
    EXPECT_TRUE(dlg.Control<QAbstractButton>(goniax::CFitDlg::ID_DRAW_FIT)->isChecked());
    // The fit chosen is not in the file, but its choice marked the document and is undone too.
    EXPECT_EQ(History(Doc()).UndoText(), QString::fromUtf8("&Annuler Choisir la régression 2"));
    Undo();
    EXPECT_EQ(Doc().m_pFits->m_curFit, 0);
    EXPECT_TRUE(dlg.Control<QRadioButton>(goniax::CFitDlg::FIT_IDS[0])->isChecked());
    // The dialog's own field is checked besides the button, as the two could drift apart.
    EXPECT_EQ(dlg.m_fitRadio, 0);
    // Redoes only the choice of regression 2; the hiding stays undone, so a single undo below
    // reaches the start.
    Redo();
    EXPECT_TRUE(dlg.Control<QRadioButton>(goniax::CFitDlg::FIT_IDS[2])->isChecked());

    // With the dialog gone, undo still takes back what it did.
    CloseFitDialog();
    Undo();
    EXPECT_EQ(Doc().m_pFits->m_curFit, 0);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(UndoTest, ClosingThePastedWindowTakesItsHistoryAlong) {
    CVexDoc& first = Doc();
    CVexDoc& destination = NewWindow();
    Paste(1, 0, 0);
    ASSERT_TRUE(destination.IsModified());
    // Clears the mark so that closing has no unsaved change to deal with. After the close,
    // destination must not be used any more.
    destination.SetModifiedFlag(false);
    Frame().ActiveChild()->close();
    ASSERT_EQ(&Doc(), &first);
    EXPECT_FALSE(History(first).CanUndo()) << "the paste belonged to the other window";
    // With nothing to undo in the remaining window, the command must leave its document untouched.
    Undo();
    EXPECT_FALSE(first.IsModified());
}

}  // namespace
