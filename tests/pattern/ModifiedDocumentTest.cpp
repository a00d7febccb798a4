/*
 * Runs a table of user actions, each on a fresh window, and checks whether the document ends up
 * marked as modified. A step works through the dialogs, the view or the commands and returns the
 * document to examine, which must be the active one, as the window titles are checked too. The
 * fixture starts each case with two acquired curves and a cleared flag, so a mark can only come
 * from the step.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>

#include <functional>
#include <ostream>

#include "pattern/dialogs/CCopyPasteDlg.h"
#include "pattern/dialogs/CCurveOpsDlg.h"
#include "pattern/dialogs/CFitDlg.h"
#include "pattern/dialogs/CGraphsDlg.h"
#include "pattern/document/CPointCursor.h"
#include "pattern/document/FitPicking.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/RecoveryStore.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/pattern/PatternWindowFixture.h"

namespace {

using goniax::CVexDoc;

// Declared ahead because Step names the fixture in its function type, while the fixture needs Step
// as its parameter.
class ModifiedTest;

// One thing a user does to a window's document, and whether it changes what the file stores.
struct Step {
    const char* name;
    std::function<CVexDoc*(ModifiedTest&)> run;  // gives the document to look at
    bool modifies;
};

// GoogleTest finds this by its name and argument types and prints the step's name in failures,
// instead of the raw bytes of the struct.
void PrintTo(const Step& step, std::ostream* os) {
    *os << step.name;
}

// The using declarations make the base fixture's members public, because the steps are plain
// lambdas outside the class and could not reach protected ones.
class ModifiedTest : public patterntest::PatternWindowTest,
                     public ::testing::WithParamInterface<Step> {
public:
    using PatternWindowTest::Acquire;
    using PatternWindowTest::app;
    using PatternWindowTest::Doc;
    using PatternWindowTest::Frame;
    using PatternWindowTest::NewWindow;
    using PatternWindowTest::PixelOfRow;
    using PatternWindowTest::prompt;
    using PatternWindowTest::Render;
    using PatternWindowTest::View;

    void SetUp() override {
        PatternWindowTest::SetUp();
        Acquire(Doc(), 1);
        Acquire(Doc(), 2, 61, 1.0f);
        // Cleared last, so that the two acquisitions do not count as the step's change.
        Doc().SetModifiedFlag(false);
    }
    // Some steps leave their document modified, and one opens a second window. All flags are
    // cleared so that no window closes with unsaved changes.
    void TearDown() override {
        for (lab::MdiChild* child : Frame().Children()) {
            auto* view = qobject_cast<goniax::CVexView*>(child->widget());
            if (view) view->GetDocument()->SetModifiedFlag(false);
        }
    }
    // The regression dialog on the active document, closed after run.
    CVexDoc* WithFitDialog(const std::function<void(goniax::CFitDlg&)>& run) {
        CVexDoc* doc = &Doc();
        // A QPointer becomes null if the dialog is deleted while run is working, so the delete
        // below cannot happen twice.
        QPointer<goniax::CFitDlg> dlg = new goniax::CFitDlg(
            app, [doc] { return doc; }, &Frame());
        // The application refers to the dialog as it does in normal use, and must drop that
        // pointer afterwards since the dialog is gone.
        app.m_pFitDlg = dlg;
        dlg->OnInitDialog();
        run(*dlg);
        if (dlg) delete dlg.data();
        app.m_pFitDlg = nullptr;
        return doc;
    }
    // Both regression points of fit 0 picked on curve 1.
    void PickBoth(CVexDoc& doc) {
        // Writes the arrays directly, without PickFitPoint: columns 0 and 1, rows 10 and 40. Two
        // different rows of one curve are what a computation needs.
        auto& fits = *doc.m_pFits;
        for (int n = 0; n < 2; ++n) {
            fits.m_pickXCol[0][n] = 0;
            fits.m_pickYCol[0][n] = 1;
            fits.m_pickRow[0][n] = 10 + 30 * n;
            fits.m_picked[0][n] = 1;
        }
    }

    QString dir = QString::fromStdString(labtest::TempDir());
    // The store is declared before its scope, so it is still there when the scope ends.
    lab::RecoveryStore store{dir + "/recovery"};
    lab::ScopedRecoveryStore storeScope{store};
};

TEST_P(ModifiedTest, OnlyChangesToWhatTheFileStoresMarkTheDocument) {
    const Step& step = GetParam();
    CVexDoc* doc = step.run(*this);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->IsModified(), step.modifies);
    // The titles are looked at only after an idle update, which brings them in line with the flag.
    Frame().IdleUpdate();
    EXPECT_EQ(lab::ShownTitle(Frame().ActiveChild()).endsWith('*'), step.modifies);
    EXPECT_EQ(lab::ShownTitle(&Frame()).endsWith('*'), step.modifies);
}

const Step STEPS[] = {
    {"CurveOperationApplied",
     [](ModifiedTest& t) {
         goniax::CCurveOpsDlg dlg(t.app, &t.Frame());
         dlg.OnInitDialog();
         dlg.Control<QCheckBox>(1021)->setChecked(true);  // "&Inverser"
         dlg.OnApply();
         return &t.Doc();
     },
     true},
    {"CurveOperationsOpenedAndLeft",
     [](ModifiedTest& t) {
         goniax::CCurveOpsDlg dlg(t.app, &t.Frame());
         dlg.OnInitDialog();
         // Choosing a curve in the dialog without applying anything must leave the document alone.
         dlg.OnSelectCurve();
         return &t.Doc();
     },
     false},
    {"GraphsChosen",
     [](ModifiedTest& t) {
         goniax::CGraphsDlg dlg(t.app, &t.Frame());
         dlg.OnInitDialog();
         // Accepting the dialog counts as a change even though no choice in it was altered.
         dlg.OnOK();
         return &t.Doc();
     },
     true},
    {"CurvePastedIntoAnotherWindow",
     [](ModifiedTest& t) {
         // The new window becomes the active one, so it is the destination here and the source is
         // the window filled by SetUp.
         CVexDoc& destination = t.NewWindow();
         goniax::CCopyPasteDlg dlg(t.app, &t.Frame());
         dlg.OnInitDialog();
         dlg.Control<QComboBox>(1038)->setCurrentIndex(1);  // the first window
         dlg.Control<QComboBox>(1043)->setCurrentIndex(0);  // into the active one
         // The refresh is called by hand, as no event loop runs here to fire the timer, so that
         // the dialog takes in the two choices before OK.
         dlg.OnTimer(goniax::CCopyPasteDlg::TIMER_REFRESH);
         dlg.OnOK();
         EXPECT_EQ(destination.m_acquiredMask, 1) << "the paste took place";
         return &destination;
     },
     true},
    {"FitChosen",
     [](ModifiedTest& t) { return t.WithFitDialog([](goniax::CFitDlg& d) { d.SelectFit(2); }); },
     true},
    {"FitTypeChosen",
     [](ModifiedTest& t) {
         return t.WithFitDialog([](goniax::CFitDlg& d) {
             auto* type = d.Control<QComboBox>(goniax::CFitDlg::ID_TYPE);
             type->setCurrentIndex(3);
             // Called directly, so the case rests on the handler and not on how the box's signal
             // is connected.
             d.OnTypeChange();
         });
     },
     true},
    {"FitShownOnTheGraph",
     [](ModifiedTest& t) {
         return t.WithFitDialog([](goniax::CFitDlg& d) {
             d.Control<QAbstractButton>(goniax::CFitDlg::ID_DRAW_FIT)->click();
         });
     },
     true},
    {"FitComputed",
     [](ModifiedTest& t) {
         t.PickBoth(t.Doc());
         // Cleared again after the points are set, so the mark expected at the end has to come
         // from Compute.
         t.Doc().SetModifiedFlag(false);
         return t.WithFitDialog([](goniax::CFitDlg& d) { d.Compute(); });
     },
     true},
    {"FitPointPicked",
     [](ModifiedTest& t) {
         CVexDoc& doc = t.Doc();
         doc.m_pFits->m_curFit = 0;
         doc.m_pFits->m_picking[0] = 1;
         // The table holds raw values and the mark displayed ones, hence the factors; the mark
         // falls exactly on row 20 of curve 1.
         doc.m_window.m_markX = doc.Cell(20, 0) * doc.m_unitX;
         doc.m_window.m_markY = doc.Cell(20, 1) * doc.m_unitY;
         goniax::CPointCursor cursor(&doc, goniax::TABLE_STRIDE);
         EXPECT_TRUE(goniax::PickFitPoint(doc, cursor));
         return &doc;
     },
     true},
    {"FitDialogOpenedAndClosed",
     [](ModifiedTest& t) { return t.WithFitDialog([](goniax::CFitDlg&) {}); }, false},
    {"DrawnZoomedPointedAndRead",
     [](ModifiedTest& t) {
         t.Render();
         goniax::CVexView& view = t.View();
         // Moving, clicking, stepping the cursor and zooming change only how the document is
         // looked at, so drawing it before and after must leave the flag clear.
         view.OnMouseMove(QPoint(100, 100), false);
         view.OnLButtonDown(t.PixelOfRow(1, 30));
         view.OnKeyDown(Qt::Key_Right, 3);
         view.OnZoomAll();
         view.OnCursorInit();
         t.Render();
         return &t.Doc();
     },
     false},
    {"SavedAfterAChange",
     [](ModifiedTest& t) {
         t.Doc().SetModifiedFlag();
         // Queued before the command, because the document has no file yet and saving has to ask
         // for a name.
         t.prompt.QueueSaveFile(t.dir + "/sauve.dia");
         t.Frame().Router().Execute(lab::ID_FILE_SAVE);
         return &t.Doc();
     },
     false},
    {"Opened",
     [](ModifiedTest& t) {
         const QString path = t.dir + "/ouvert.dia";
         // Written straight to the path, then its window is closed, so the document examined is
         // the one read back from the file.
         EXPECT_TRUE(t.Doc().OnSaveDocument(path.toStdString()).ok);
         t.Frame().ActiveChild()->close();
         EXPECT_TRUE(t.Frame().OpenDocumentFile(path));
         return &t.Doc();
     },
     false},
};

// The step names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(PatternCommands, ModifiedTest, ::testing::ValuesIn(STEPS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
