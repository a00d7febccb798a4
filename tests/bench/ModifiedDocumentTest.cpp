/*
 * Runs one user action per case on a shell's document and checks that the modified mark appears
 * exactly when the action changes what the file stores. Each entry of STEPS pairs an action with
 * the expected answer. The fixture opens a shell with a filled start-up document, the action
 * drives the real dialogs, view or commands, and the single test body then reads the document's
 * flag and the star in both window titles. A new command is covered by adding an entry to the
 * table.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "bench/dialogs/CCurveSelectDlg.h"
#include "bench/dialogs/CFitDlg.h"
#include "bench/dialogs/CPointEditDlg.h"
#include "bench/document/CGraphSet.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "bench/shell/CVexView.h"
#include "shared/core/NoValue.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/RecoveryStore.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace vex;

// Declared ahead because Step's action takes the fixture, while the fixture needs the complete
// Step as its parameter type.
class ModifiedTest;

// One thing a user does to the window's document, and whether it changes what the file stores.
struct Step {
    // Also the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<void(ModifiedTest&)> run;
    bool modifies;
};

// GoogleTest finds this by its name and the argument's namespace; without it a failure would show
// the parameter as raw bytes.
void PrintTo(const Step& step, std::ostream* os) {
    *os << step.name;
}

// The members are public because the actions in STEPS are lambdas outside the class.
class ModifiedTest : public ::testing::TestWithParam<Step> {
public:
    void SetUp() override {
        ASSERT_TRUE(app.InitInstance(QString(), {dir + "/profile.ini", false}));
        frame = app.MainFrame();
        frame->resize(900, 700);
        doc = app.m_docs[0];
        view = frame->FrameOf(doc)->View();
        // Values are written straight into the cells, which leaves the document unmarked;
        // otherwise the cases expecting no mark could not pass.
        for (int r = 0; r < 10; ++r) {
            doc->Cell(r, COL_ILASER1) = 10.0f * r;
            doc->Cell(r, COL_VLASER1) = 1.0f + 0.05f * r;
            doc->Cell(r, COL_P1) = 0.5f * r * r;
            doc->Cell(r, COL_ILASER2) = 12.0f * r;
            doc->Cell(r, COL_P2) = 0.4f * r * r;
        }
        Redraw();
    }
    // Runs before the members are destroyed, so no document is still marked as modified when the
    // shell goes down.
    void TearDown() override {
        for (lab::MdiChild* child : frame->Children())
            if (auto* f = qobject_cast<CChildFrame*>(child)) f->Doc()->SetModifiedFlag(false);
    }
    // Pending events go first, so that layout and size changes are settled; repaint then draws at
    // once instead of queuing a paint.
    void Redraw() {
        QCoreApplication::processEvents();
        view->repaint();
    }
    // The regression dialog on the document, closed after run.
    void WithFitDialog(const std::function<void(CFitDlg&)>& run) {
        // The dialog is created here and not by the view's command, so its open mark is set by
        // hand.
        app.m_fitDlgOpen = 1;
        // The dialog may be deleted while run or Close is working. QPointer then turns null, which
        // avoids closing or deleting it twice.
        QPointer<CFitDlg> dlg = new CFitDlg(app);
        dlg->OnInitDialog();
        run(*dlg);
        if (dlg) dlg->Close();
        if (dlg) delete dlg.data();
    }
    void WithPointEditor(const std::function<void(CPointEditDlg&)>& run) {
        app.m_editDlgOpen = 1;
        auto* dlg = new CPointEditDlg(app, view);
        dlg->OnInitDialog();
        run(*dlg);
        dlg->OnClose();
        // Deletions posted with deleteLater wait for an event loop that the test does not run, so
        // they are carried out here, before the case goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void Press(lab::CDialog& dlg, int id) { dlg.Control<QAbstractButton>(id)->click(); }

    QString dir = QString::fromStdString(labtest::TempDir());
    lab::RecoveryStore store{dir + "/recovery"};
    // Store and prompt are installed before app is built and outlive it, so start-up and shutdown
    // both use the test's own folder and scripted answers.
    lab::ScopedRecoveryStore storeScope{store};
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt promptScope{prompt};
    CShellApp app;
    CMainFrame* frame = nullptr;
    CVexDoc* doc = nullptr;
    CVexView* view = nullptr;
};

// The document is looked up again through the shell because an action may have replaced it, as
// "Opened" does. The titles are compared only after IdleUpdate, which brings them up to date with
// the flag.
TEST_P(ModifiedTest, OnlyChangesToWhatTheFileStoresMarkTheDocument) {
    const Step& step = GetParam();
    step.run(*this);
    CVexDoc* now = app.m_docs[app.m_curDoc];
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->IsModified(), step.modifies);
    frame->IdleUpdate();
    EXPECT_EQ(lab::ShownTitle(frame->ActiveChild()).endsWith('*'), step.modifies);
    EXPECT_EQ(lab::ShownTitle(frame).endsWith('*'), step.modifies);
}

// Several actions come with a harmless counterpart, such as choosing curves and leaving the same
// dialog by Cancel, so a dialog that marks the document merely by opening fails.
const Step STEPS[] = {
    {"PointStored",
     [](ModifiedTest& t) {
         t.WithPointEditor([](CPointEditDlg& d) {
             d.Control<QLineEdit>(CPointEditDlg::MIDDLE_IDS[2])->setText("3.5");
             ModifiedTest::Press(d, 3);  // "&Mémoriser"
         });
         // The editor starts on row 0, and its third middle field is column 2.
         EXPECT_FLOAT_EQ(t.doc->Cell(0, 2), 3.5f);
     },
     true},
    {"PointRowCleared",
     [](ModifiedTest& t) {
         t.WithPointEditor([](CPointEditDlg& d) { ModifiedTest::Press(d, 4); });
     },
     true},
    {"PointRowsBrowsed",
     [](ModifiedTest& t) {
         // Moves between rows without storing, so showing another row's values in the fields must
         // not count as an edit.
         t.WithPointEditor([](CPointEditDlg& d) {
             ModifiedTest::Press(d, 5);
             ModifiedTest::Press(d, 6);
             d.Control<QLineEdit>(1025)->setText("7");
             ModifiedTest::Press(d, 7);
         });
     },
     false},
    {"CurvesChosen",
     [](ModifiedTest& t) {
         CCurveSelectDlg dlg(t.app);
         dlg.OnInitDialog();
         dlg.Control<QRadioButton>(1009)->click();
         // The choice counts once OK applies it; the graph type is part of what the file stores.
         dlg.OnOK();
         EXPECT_EQ(t.doc->m_graphType, GRAPH_P_V);
     },
     true},
    {"CurvesDialogLeft",
     [](ModifiedTest& t) {
         CCurveSelectDlg dlg(t.app);
         dlg.OnInitDialog();
         dlg.OnCancel();
     },
     false},
    {"FitSegmentsSelectedOnTheGraph",
     [](ModifiedTest& t) {
         t.view->OnRegressions();
         ASSERT_NE(t.view->m_pFitDlg, nullptr);
         // The drag runs from corner to corner, 2 pixels inside the view, so its rectangle takes
         // in the whole plot. Row 5 stands for the points selected.
         QTest::mousePress(t.view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
         QTest::mouseMove(t.view, QPoint(t.view->width() / 2, t.view->height() / 2));
         QTest::mouseMove(t.view, QPoint(t.view->width() - 2, t.view->height() - 2));
         QTest::mouseRelease(t.view, Qt::LeftButton, Qt::NoModifier,
                             QPoint(t.view->width() - 2, t.view->height() - 2));
         EXPECT_NE(t.doc->m_pGraphs->GetFlag(0, 0, 5) & PF_SELECTED, 0) << "points were selected";
         t.view->m_pFitDlg->Close();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
     },
     true},
    {"FitCurveChosen",
     [](ModifiedTest& t) { t.WithFitDialog([](CFitDlg& d) { d.SelectCurve(1); }); }, true},
    {"FitTypeChosen",
     [](ModifiedTest& t) {
         t.WithFitDialog([](CFitDlg& d) {
             d.Control<QComboBox>(CFitDlg::ID_TYPE)->setCurrentIndex(2);
             // The handler is called directly, so the case does not depend on which signals a
             // change made by code emits.
             d.OnTypeChange();
         });
     },
     true},
    {"FitShownOnTheGraph",
     [](ModifiedTest& t) {
         t.WithFitDialog([](CFitDlg& d) { ModifiedTest::Press(d, CFitDlg::ID_DRAW_FIT); });
     },
     true},
    {"FitComputed",
     [](ModifiedTest& t) {
         // All ten measured rows are selected directly, without a mouse, to give the fit its
         // points. A coefficient other than NO_VALUE shows that a fit was really computed.
         for (int r = 0; r < 10; ++r) t.doc->m_pGraphs->SetFlag(0, 0, r, PF_SELECTED);
         t.WithFitDialog([](CFitDlg& d) { d.Compute(); });
         EXPECT_NE(t.doc->m_pGraphs->m_coef[0][0][0], lab::NO_VALUE);
     },
     true},
    {"FitDialogOpenedAndClosed",
     [](ModifiedTest& t) {
         // Nothing is selected between the two calls, so the document's points and fits stay as
         // they were.
         t.WithFitDialog([](CFitDlg& d) {
             d.OnAdd();
             d.OnRemove();
         });
     },
     false},
    {"DrawnZoomedPointedAndRead",
     [](ModifiedTest& t) {
         // Pointer, cursor and zoom belong to the view and not to the file. The final redraw makes
         // sure that painting the result leaves the document unmarked too.
         CVexView& v = *t.view;
         v.OnMouseMove(QPoint(120, 90));
         v.OnZoomAll();
         QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
         v.OnKeyDown(Qt::Key_Right, 2);
         v.OnZoomWindow();
         QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
         QTest::mouseMove(&v, QPoint(150, 150));
         QTest::mouseRelease(&v, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
         v.OnInitCoordinates();
         t.Redraw();
     },
     false},
    {"SavedAfterAChange",
     [](ModifiedTest& t) {
         // The mark is set first so that the save has something to clear. The start-up document
         // has no file yet, so the save asks for a name and takes the queued one.
         t.doc->SetModifiedFlag();
         t.prompt.QueueSaveFile(t.dir + "/sauve.ban");
         t.frame->Router().Execute(lab::ID_FILE_SAVE);
     },
     false},
    {"Opened",
     [](ModifiedTest& t) {
         const QString path = t.dir + "/ouvert.ban";
         // Saving first gives a file to open and leaves nothing unsaved when the window closes.
         EXPECT_TRUE(t.doc->OnSaveDocument(path.toStdString()).ok);
         t.frame->ActiveChild()->close();
         EXPECT_TRUE(t.frame->OpenDocumentFile(path));
         // Closing the window ended the old document and view, so both pointers are renewed before
         // Redraw uses the view.
         t.doc = t.app.m_docs[t.app.m_curDoc];
         t.view = t.frame->FrameOf(t.doc)->View();
         t.Redraw();
     },
     false},
};

// The name function labels each case by its step, such as PointStored, instead of by its index in
// the table.
INSTANTIATE_TEST_SUITE_P(BenchCommands, ModifiedTest, ::testing::ValuesIn(STEPS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
