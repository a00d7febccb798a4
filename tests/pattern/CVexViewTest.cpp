/*
 * Drives a document window through mouse, key and command input and checks what ends up in the
 * view, its cursor and the document. Acquire fills curves of the table, Render draws them and
 * thereby sets the document's scales, and only then do the tests click on pixels worked out from
 * table rows. Clicks store a mark in the document and steps move it, while zoom commands arm a
 * rectangle that the next drag fills in. The picking tests add the regression dialog, which
 * receives the points clicked in the view.
 */
#include "pattern/shell/CVexView.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "pattern/batch/TextExport.h"
#include "pattern/dialogs/CFitDlg.h"
#include "pattern/shell/DocumentCommands.h"
#include "shared/core/FileIO.h"
#include "shared/core/NoValue.h"
#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/pattern/PatternWindowFixture.h"

namespace {

using lab::NO_VALUE;
using patterntest::PatternWindowTest;

// Click and Key send real Qt events to the view, whereas Drag calls the three mouse handlers
// directly, in the order press, move, release.
class ViewTest : public PatternWindowTest {
protected:
    bool Enabled(int id) { return Frame().Router().StateOf(id).enabled; }
    void Click(QPoint p) { QTest::mouseClick(&View(), Qt::LeftButton, {}, p); }
    void Key(Qt::Key key) { QTest::keyClick(&View(), key); }
    // Drags a zoom rectangle between two pixels.
    void Drag(QPoint from, QPoint to) {
        View().OnLButtonDown(from);
        View().OnMouseMove(to, true);
        View().OnLButtonUp(to);
    }
};

TEST_F(ViewTest, FirstUpdateSizesTheClientAreaAndLinksTheDocument) {
    // 804 x 561, within the MDI area where the screen is smaller.
    auto* child = Frame().ActiveChild();
    // The frame size includes the child window's margins, so they are added to the 804 x 561 meant
    // for the view alone.
    const QMargins m = child->contentsMargins();
    EXPECT_EQ(child->DocumentFrameSize(),
              QSize(804 + m.left() + m.right(), 561 + m.top() + m.bottom()));
    const QSize room = Frame().MdiArea()->viewport()->size();
    EXPECT_EQ(child->size(), child->DocumentFrameSize().boundedTo(room));
    // On a small screen the child is cut down to the MDI area, and the view's exact size can then
    // not be expected.
    if (child->size() == child->DocumentFrameSize()) {
        EXPECT_EQ(View().size(), QSize(804, 561));
    }
    EXPECT_EQ(Doc().m_window.m_pView, &View());
    EXPECT_EQ(Doc().m_window.m_pFrame, static_cast<QWidget*>(Frame().ActiveChild()));
    ASSERT_NE(View().m_pCursor, nullptr);
    EXPECT_EQ(View().m_pCursor->m_nCols, 10);
    EXPECT_EQ(lab::ShownTitle(Frame().ActiveChild()), "SansNom0");
}

TEST_F(ViewTest, NewDocumentIsBlankAndAClickOnlyStoresTheMark) {
    EXPECT_TRUE(Blank(Render()));
    // Converted before the click, so that the expected mark comes from the same scales the click
    // will use.
    const lab::PlotPoint at = View().PixelToData(120, 80);
    Click(QPoint(120, 80));
    // The click is kept twice: m_refX and m_refY hold the pixel, m_markX and m_markY the data
    // position under it.
    EXPECT_EQ(Doc().m_window.m_refX, 120);
    EXPECT_EQ(Doc().m_window.m_refY, 80);
    EXPECT_EQ(Doc().m_window.m_markX, at.x);
    EXPECT_EQ(Doc().m_window.m_markY, at.y);
    EXPECT_FALSE(View().m_pCursor->HasPoint());
    EXPECT_TRUE(Blank(Render()));
}

TEST_F(ViewTest, ShownMaskChoosesCartesianOrPolar) {
    Acquire(Doc(), 1);
    // The sign of the mask chooses the form and its bits choose the curves: 1 shows curve 1 in
    // cartesian form, -1 shows it in polar form, and 0 shows nothing.
    Doc().m_shownMask = 1;
    EXPECT_FALSE(Blank(Render()));
    // Saved because the next render overwrites the scales.
    const float cartesianScaleY = Doc().m_scaleY;
    EXPECT_NE(Doc().m_scaleX, cartesianScaleY);

    Doc().m_shownMask = -1;
    EXPECT_FALSE(Blank(Render()));
    EXPECT_EQ(Doc().m_scaleX, Doc().m_scaleY);  // one scale in a polar diagram
    EXPECT_EQ(Doc().m_unitX, Doc().m_unitY);

    // In polar form a click is not matched against the table.
    const QPoint p(400, 300);
    const lab::PlotPoint at = View().PixelToData(p.x(), p.y());
    Click(p);
    EXPECT_EQ(Doc().m_window.m_markX, at.x);
    EXPECT_FALSE(View().m_pCursor->HasPoint());

    Doc().m_shownMask = 0;
    EXPECT_TRUE(Blank(Render()));
}

TEST_F(ViewTest, ClickMarksATablePointAndArrowsStepAlongItsCurve) {
    Acquire(Doc(), 2);
    Render();
    Click(PixelOfRow(2, 10));
    goniax::CPointCursor& cursor = *View().m_pCursor;
    ASSERT_TRUE(cursor.HasPoint());
    EXPECT_EQ(cursor.m_cursorRow, 10);
    EXPECT_EQ(cursor.m_cursorXCol, 2);
    EXPECT_EQ(cursor.m_cursorYCol, 3);
    // On a hit the mark takes the table point's own position, cell times unit, not the position of
    // the clicked pixel.
    EXPECT_EQ(Doc().m_window.m_markX, Doc().Cell(10, 2) * Doc().m_unitX);
    EXPECT_EQ(Doc().m_window.m_markY, Doc().Cell(10, 3) * Doc().m_unitY);

    Key(Qt::Key_Right);
    EXPECT_EQ(cursor.m_cursorRow, 11);
    EXPECT_EQ(Doc().m_window.m_markX, Doc().Cell(11, 2) * Doc().m_unitX);
    // Three steps back from row 11 end on row 8, and the mark follows to the last row reached.
    View().OnKeyDown(Qt::Key_Left, 3);  // a repeat count of 3
    EXPECT_EQ(cursor.m_cursorRow, 8);
    EXPECT_EQ(Doc().m_window.m_markY, Doc().Cell(8, 3) * Doc().m_unitY);
}

TEST_F(ViewTest, StepOntoAnEmptyCellIsUndone) {
    Acquire(Doc(), 1);  // rows 0..60 of 500
    Render();
    // Both ends of the 61 acquired points are tried, since each has an empty neighbour in its own
    // direction.
    for (int row : {0, 60}) {
        SCOPED_TRACE(row);
        Click(PixelOfRow(1, row));
        ASSERT_EQ(View().m_pCursor->m_cursorRow, row);
        const float markX = Doc().m_window.m_markX;
        Key(row == 0 ? Qt::Key_Left : Qt::Key_Right);  // to row 499 / row 61, both empty
        // The cursor alone would stay on the empty row, as its own test shows. Through the view,
        // both the row and the mark end where they were.
        EXPECT_EQ(View().m_pCursor->m_cursorRow, row);
        EXPECT_EQ(Doc().m_window.m_markX, markX);
    }
}

TEST_F(ViewTest, ArrowsWrapAroundTheRowsInUse) {
    // 500 points fill the table, so the wrap from row 0 lands on row 499 with values in it and the
    // step is kept.
    Acquire(Doc(), 1, 500);
    Render();
    Click(PixelOfRow(1, 0));
    ASSERT_EQ(View().m_pCursor->m_cursorRow, 0);
    Key(Qt::Key_Left);
    EXPECT_EQ(View().m_pCursor->m_cursorRow, 499);
    EXPECT_EQ(Doc().m_window.m_markX, Doc().Cell(499, 0) * Doc().m_unitX);
    Key(Qt::Key_Right);
    EXPECT_EQ(View().m_pCursor->m_cursorRow, 0);
}

TEST_F(ViewTest, StepsLeavingTheZoomWindowAreUndone) {
    Acquire(Doc(), 1);
    Render();
    Click(PixelOfRow(1, 10));
    ASSERT_EQ(View().m_pCursor->m_cursorRow, 10);
    // Right keeps a point on the window's edge, left does not.
    View().m_zoomXMax = Doc().Cell(11, 0);
    Key(Qt::Key_Right);
    EXPECT_EQ(View().m_pCursor->m_cursorRow, 11);
    Key(Qt::Key_Right);
    EXPECT_EQ(View().m_pCursor->m_cursorRow, 11);
    // Row 10 now lies exactly on the lower limit, and a step to the left onto it is refused.
    View().m_zoomXMin = Doc().Cell(10, 0);
    Key(Qt::Key_Left);
    EXPECT_EQ(View().m_pCursor->m_cursorRow, 11);
    EXPECT_EQ(Doc().m_window.m_markX, Doc().Cell(11, 0) * Doc().m_unitX);
}

TEST_F(ViewTest, ZoomWindowTwiceThenZoomAll) {
    Acquire(Doc(), 1);
    Render();
    ASSERT_TRUE(Frame().Router().Execute(32771));
    // Mode 0 means that a zoom rectangle is awaited, and -1 that none is.
    EXPECT_EQ(View().m_zoomMode, 0);
    EXPECT_TRUE(Frame().Router().StateOf(32771).checked);

    const QPoint a(300, 100), b(500, 400);
    // Both corners are converted before the drag, while the scales are still those of the whole
    // graph.
    const lab::PlotPoint da = View().PixelToData(a.x(), a.y());
    const lab::PlotPoint db = View().PixelToData(b.x(), b.y());
    Drag(a, b);
    // The zoom limits are kept in cell units, so the displayed positions are divided by the units.
    EXPECT_FLOAT_EQ(View().m_zoomXMin, da.x / Doc().m_unitX);
    EXPECT_FLOAT_EQ(View().m_zoomXMax, db.x / Doc().m_unitX);
    // Pixel rows grow downwards: the lower corner b gives the smallest y and the upper corner a
    // the largest.
    EXPECT_FLOAT_EQ(View().m_zoomYMin, db.y / Doc().m_unitY);
    EXPECT_FLOAT_EQ(View().m_zoomYMax, da.y / Doc().m_unitY);
    Render();
    EXPECT_EQ(View().m_zoomMode, -1);  // used once
    EXPECT_FALSE(Frame().Router().StateOf(32771).checked);
    const float firstXMin = View().m_zoomXMin, firstXMax = View().m_zoomXMax;

    // A second zoom inside the zoomed graph narrows the window again.
    ASSERT_TRUE(Frame().Router().Execute(32794));
    Drag(QPoint(200, 150), QPoint(350, 300));
    EXPECT_GT(View().m_zoomXMin, firstXMin);
    EXPECT_LT(View().m_zoomXMax, firstXMax);
    EXPECT_LT(View().m_zoomXMin, View().m_zoomXMax);

    ASSERT_TRUE(Frame().Router().Execute(32773));
    // Limits of plus and minus 1e10 stand for no zoom on either axis.
    EXPECT_EQ(View().m_zoomXMin, -1e10f);
    EXPECT_EQ(View().m_zoomXMax, 1e10f);
    EXPECT_EQ(View().m_zoomYMin, -1e10f);
    EXPECT_EQ(View().m_zoomYMax, 1e10f);
    EXPECT_EQ(View().m_zoomMode, -1);
    EXPECT_TRUE(View().m_tracker.m_rect.isEmpty());
}

TEST_F(ViewTest, ZoomClicksStartARubberBandOrMoveTheRectangle) {
    Acquire(Doc(), 1);
    Render();
    View().OnZoomWindow();
    for (int i = 0; i < 2; ++i) {  // the same place twice, no rectangle yet
        View().OnLButtonDown(QPoint(300, 200));
        // Without a rectangle to grab, a press starts a new one. The second pass shows that the
        // empty rectangle of the first is not taken for one to adjust.
        EXPECT_EQ(View().m_tracker.CurrentGesture(), lab::RectTracker::Gesture::RubberBand);
        View().OnLButtonUp(QPoint(300, 200));
        EXPECT_EQ(View().m_zoomXMin, -1e10f);  // no area, no zoom
    }
    Drag(QPoint(300, 200), QPoint(400, 300));
    // Width and left limit are saved because moving the rectangle rewrites both zoom limits.
    const float width = View().m_zoomXMax - View().m_zoomXMin;
    const float xMin = View().m_zoomXMin;
    View().OnZoomWindow();
    View().OnLButtonDown(QPoint(350, 250));  // inside the rectangle: moves it
    EXPECT_EQ(View().m_tracker.CurrentGesture(), lab::RectTracker::Gesture::Adjust);
    View().OnMouseMove(QPoint(380, 250), true);
    View().OnLButtonUp(QPoint(380, 250));
    // The press at x 350 and release at 380 shift the rectangle by 30 pixels: 300 to 400 becomes
    // 330 to 430, and the vertical range stays. The zoom window moves with it and keeps its width
    // but for rounding.
    EXPECT_EQ(View().m_tracker.m_rect, QRect(QPoint(330, 200), QPoint(430, 300)));
    EXPECT_GT(View().m_zoomXMin, xMin);
    EXPECT_NEAR(View().m_zoomXMax - View().m_zoomXMin, width, width * 1e-3);
}

TEST_F(ViewTest, ContextMenuOffersCursorResetAndZooms) {
    Acquire(Doc(), 1);
    Render();
    Click(PixelOfRow(1, 5));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            View().mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(&View(), &event);
    // The handler returns with the menu still open as a child of the view, so the test can trigger
    // its commands and has to close it at the end.
    auto* menu = View().findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* reset = lab::FindCommand(menu, 131);
    ASSERT_NE(reset, nullptr);
    ASSERT_NE(lab::FindCommand(menu, 32794), nullptr);
    ASSERT_NE(lab::FindCommand(menu, 32795), nullptr);
    EXPECT_EQ(reset->text(), "Initialiser curseur souris");
    reset->trigger();
    // The reset undoes both halves of a click: the mark goes back to NO_VALUE and the reference
    // pixel to 0, 0.
    EXPECT_EQ(Doc().m_window.m_markX, NO_VALUE);
    EXPECT_EQ(Doc().m_window.m_markY, NO_VALUE);
    EXPECT_EQ(Doc().m_window.m_refX, 0);
    EXPECT_EQ(Doc().m_window.m_refY, 0);
    lab::FindCommand(menu, 32794)->trigger();
    EXPECT_EQ(View().m_zoomMode, 0);
    menu->close();
}

TEST_F(ViewTest, NewAndOpenDisabledWhileFourDocumentsAreOpen) {
    // The fixture already has one document open, so three more reach the limit of four. Closing
    // one makes room again.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Enabled(lab::ID_FILE_NEW));
        NewWindow();
    }
    EXPECT_FALSE(Enabled(lab::ID_FILE_NEW));
    EXPECT_FALSE(Enabled(lab::ID_FILE_OPEN));
    Frame().ActiveChild()->close();
    EXPECT_TRUE(Enabled(lab::ID_FILE_NEW));
    EXPECT_TRUE(Enabled(lab::ID_FILE_OPEN));
}

TEST_F(ViewTest, CommandsWithoutARuleStayEnabledOnAnEmptyOrPolarDocument) {
    const int always[] = {32771, 32773, 32798, 32799, 32800, 32801, 32802, 32803, 32805};
    for (int polar : {0, 1}) {
        // Nothing is acquired in either pass, so only the sign of the mask differs.
        Doc().m_shownMask = polar ? -1 : 0;
        for (int id : always) EXPECT_TRUE(Enabled(id)) << id << " polar " << polar;
        EXPECT_FALSE(Enabled(32796)) << polar;  // nothing to export yet
        EXPECT_FALSE(Enabled(32804)) << polar;
    }
}

TEST_F(ViewTest, TextExportAsksForAFileAndTheReplacement) {
    EXPECT_FALSE(Enabled(32804));
    Acquire(Doc(), 1);
    ASSERT_TRUE(Enabled(32804));
    const std::string path = labtest::TempDir() + "/mesures.txt";

    // No file name is queued, so the prompt answers as if cancelled, but it still records the
    // request for the checks below.
    Frame().Router().Execute(32804);  // cancelled
    ASSERT_EQ(prompt.FileRequests().size(), 1u);
    EXPECT_TRUE(prompt.FileRequests()[0].save);
    EXPECT_EQ(prompt.FileRequests()[0].initialName, "*.txt");
    EXPECT_EQ(prompt.FileRequests()[0].filter,
              "Fichiers texte (*.txt) | *.txt |Tous les fichiers (*.*) | *.* ||");
    EXPECT_FALSE(prompt.FileRequests()[0].confirmOverwrite);  // the program asks itself
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

    prompt.QueueSaveFile(QString::fromStdString(path));
    Frame().Router().Execute(32804);
    const std::vector<uint8_t> expected = goniax::BuildTextExport(Doc());
    EXPECT_EQ(lab::ReadWholeFile(path), expected);
    // The file did not exist before this export, so no question about replacing it was asked.
    EXPECT_TRUE(prompt.Texts().isEmpty());

    // A single foreign byte shows which answer was obeyed: it must survive No and be gone after
    // Yes.
    const std::vector<uint8_t> other = {'x'};
    ASSERT_TRUE(lab::WriteFileAtomically(path, other));
    prompt.QueueSaveFile(QString::fromStdString(path));
    prompt.QueueAnswer(lab::Answer::No);
    Frame().Router().Execute(32804);
    EXPECT_EQ(prompt.Texts(),
              QStringList{QString::fromUtf8("Ce fichier existe déjà. Voulez-vous le remplacer ?")});
    EXPECT_EQ(prompt.Messages().back().buttons, lab::Buttons::YesNo);
    EXPECT_EQ(lab::ReadWholeFile(path), other);

    prompt.QueueSaveFile(QString::fromStdString(path));
    prompt.QueueAnswer(lab::Answer::Yes);
    Frame().Router().Execute(32804);
    EXPECT_EQ(lab::ReadWholeFile(path), expected);

    // Clearing drops the earlier questions, so the texts compared below hold the error alone. The
    // folder "absent" was not created, which makes opening the file fail.
    prompt.Clear();
    prompt.QueueSaveFile(QString::fromStdString(labtest::TempDir() + "/absent/mesures.txt"));
    Frame().Router().Execute(32804);
    EXPECT_EQ(prompt.Texts(),
              QStringList{QString::fromUtf8("Erreur d'ouverture du fichier en mode création !")});
}

TEST_F(ViewTest, PrintingDrawsThePageAtItsSizeInMillimetres) {
    Acquire(Doc(), 1);
    Render();
    const float screenScaleX = Doc().m_scaleX;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QString::fromStdString(labtest::TempDir() + "/page.pdf");
    printer.setOutputFileName(path);
    // Overwritten so that the comparison at the end holds only if the page render has computed the
    // scale again.
    Doc().m_scaleX = 1.0f;
    ASSERT_TRUE(lab::PrintManager::RenderPage(printer, View()));
    EXPECT_GT(QFileInfo(path).size(), 0);
    // The pass ran and, working in millimetres, found the same geometry as on screen.
    EXPECT_EQ(Doc().m_scaleX, screenScaleX);
}

// Opens the regression dialog on a window with two drawn curves. Rows have to exist before the
// command runs, because it is disabled without them.
class PickingTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Acquire(Doc(), 1);
        Acquire(Doc(), 2, 61, 1.0f);  // its own intensities, so a click cannot match curve 1's
        Render();
        ASSERT_TRUE(Enabled(32797));
        ASSERT_TRUE(Frame().Router().Execute(32797));
        dialog = qobject_cast<goniax::CFitDlg*>(app.m_pFitDlg);
        ASSERT_NE(dialog, nullptr);
        compute = dialog->Control<QPushButton>(goniax::CFitDlg::ID_COMPUTE);
    }
    void TearDown() override {
        // m_pFitDlg is null once the dialog is closed. It decides here, since a test may have
        // closed the dialog while the pointer kept in the fixture still holds the old address.
        if (app.m_pFitDlg) dialog->Close();
    }
    goniax::CFitDlg* dialog = nullptr;
    QPushButton* compute = nullptr;
};

TEST_F(PickingTest, TwoPointsOfOneCurveEnableCompute) {
    EXPECT_FALSE(Enabled(32797));  // one regression dialog at a time
    // StartPick tells the dialog which of the two points the next click in the view supplies.
    // Points count from 1, but their array index from 0, so point 2 is stored in m_pickRow[0][1].
    dialog->StartPick(1);
    Click(PixelOfRow(1, 10));
    EXPECT_TRUE(
        dialog->m_status.startsWith(QString::fromUtf8("Point 1 trouvé:\r\n[0][1] - Point n°10")))
        << dialog->m_status.toStdString();
    EXPECT_FALSE(compute->isEnabled());
    dialog->StartPick(2);
    Click(PixelOfRow(1, 20));
    EXPECT_TRUE(compute->isEnabled());
    const goniax::CFitSet& fits = *Doc().m_pFits;
    EXPECT_EQ(fits.m_pickRow[0][0], 10);
    EXPECT_EQ(fits.m_pickRow[0][1], 20);
    // The picked point is held in raw cell values, without the display unit.
    EXPECT_EQ(fits.m_point2[0][0], Doc().Cell(20, 0));
}

TEST_F(PickingTest, PointsOfTwoCurvesDoNotEnableCompute) {
    dialog->SelectFit(1);
    dialog->StartPick(1);
    Click(PixelOfRow(1, 10));
    dialog->StartPick(2);
    Click(PixelOfRow(2, 30));
    EXPECT_TRUE(dialog->m_status.startsWith(QString::fromUtf8("Point 2 trouvé:\r\n[2][3]")))
        << dialog->m_status.toStdString();
    // The second point is recorded although it lies on another curve; only the button tells that
    // the pair cannot be fitted.
    EXPECT_EQ(Doc().m_pFits->m_picked[1][1], 1);
    EXPECT_FALSE(compute->isEnabled());
}

TEST_F(PickingTest, RegressionCommandNeedsACartesianDocumentWithRows) {
    dialog->Close();
    ASSERT_EQ(app.m_pFitDlg, nullptr);
    EXPECT_TRUE(Enabled(32797));
    // Negating the mask turns the same document polar with its rows intact, so the form alone
    // disables the command.
    Doc().m_shownMask = -Doc().m_shownMask;
    EXPECT_FALSE(Enabled(32797));
    NewWindow();
    EXPECT_FALSE(Enabled(32797));  // no rows yet
}

}  // namespace
