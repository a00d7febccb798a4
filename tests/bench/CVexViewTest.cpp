/*
 * Runs the graph view inside a complete application and main frame, using synthetic mouse, key and
 * menu events. The constructor starts the program, fills ten points of the first curve and paints
 * once; that paint stores the scale that turns table values into pixels, so tests repaint after a
 * change of scale before computing new positions. Commands are sent by id. One press can read a
 * point, draw a zoom rectangle or select rows for a fit, depending on whether a zoom is armed and
 * the fit dialog is open. Results are checked in the view, the document, the graph set and the
 * application.
 */
#include "bench/shell/BenchCommands.h"
#include "bench/shell/CVexView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

#include "bench/batch/TextExport.h"
#include "bench/dialogs/CFitDlg.h"
#include "bench/dialogs/CPointEditDlg.h"
#include "bench/document/CGraphSet.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "bench/shell/ViewGeometry.h"
#include "shared/core/NoValue.h"
#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "tests/support/TestPaths.h"

using namespace vex;

namespace {

constexpr float CurrentAt(int row) {
    return 10.0f * row;
}  // mA, rows 0..9
constexpr float PowerAt(int row) {
    // The rows run 0, 0.5, 2, 4.5, 8, 12.5, 18, 24.5, 32, 40.5 mW at steps of 10 mA. The
    // rectangles in the tests are chosen around these points.
    return 0.5f * row * row;
}  // mW

// Collects the regions of the paint passes a widget receives.
class PaintRegions : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        // The union grows over successive passes until a test resets it. The cast is valid because
        // the type has just been checked, and returning false lets the widget paint as usual.
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class ViewTest : public ::testing::Test {
protected:
    ViewTest() {
        // A constructor cannot use the fatal assertions, which need a void function, so a failed
        // start is recorded and execution continues.
        EXPECT_TRUE(app.InitInstance(QString(), {dir + "/profile.ini", true}));
        frame = app.MainFrame();
        doc = app.m_docs[0];
        view = frame->FrameOf(doc)->View();
        for (int r = 0; r < 10; ++r) {
            doc->Cell(r, COL_ILASER1) = CurrentAt(r);
            doc->Cell(r, COL_VLASER1) = 1.0f + 0.05f * r;
            doc->Cell(r, COL_P1) = PowerAt(r);
        }
        Redraw();
    }

    // One complete paint pass now, which leaves the drawing state in the document.
    void Redraw() {
        // Pending resizes and layout are handled first so that the pass uses the final size.
        // repaint() then draws at once, where update() would only queue a request.
        QCoreApplication::processEvents();
        view->repaint();
    }
    // Client pixel of a table point of the current graph.
    QPoint PixelOf(float rawX, float rawY) {
        // Follows the drawing's own chain: table value, display value with the unit factor,
        // logical coordinate, pixel. It gives the right pixel only while the scale of the last
        // paint still applies.
        const lab::PixelPoint p =
            view->LogicalToPixel(view->DataToLogical(view->RawToData({rawX, rawY})));
        return QPoint(p.x, p.y);
    }
    // The inverse of PixelOf. Pixels are whole numbers, so the value differs slightly from the one
    // first given, and zoom limits are therefore compared with RawAt of the pixel rather than with
    // round numbers.
    lab::PlotPoint RawAt(QPoint p) {
        return view->DataToRaw(view->LogicalToData(view->PixelToLogical(p.x(), p.y())));
    }
    void Click(QPoint p) { QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, p); }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    }
    void Key(int key, int repeat) {
        // One event with a repeat count, as the system may deliver for a held key; the view has to
        // apply the count itself.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), false,
                        static_cast<quint16>(repeat));
        QApplication::sendEvent(view, &press);
    }
    CGraphSet& Graphs() { return *doc->m_pGraphs; }

    QString dir = QString::fromStdString(labtest::TempDir());
    lab::ScriptedPrompt prompt;
    // The prompt and its scope come before app, so questions asked during start-up and shutdown
    // also reach the script rather than a real message box.
    lab::ScopedPrompt scope{prompt};
    CShellApp app;
    // Plain pointers into objects that the application and frame manage; the fixture does not
    // delete them.
    CMainFrame* frame = nullptr;
    CVexDoc* doc = nullptr;
    CVexView* view = nullptr;
};

}  // namespace

TEST_F(ViewTest, FirstUpdateSizesTheFrameAndRegisters) {
    QWidget* sub = doc->m_window.m_pFrame;
    ASSERT_NE(sub, nullptr);
    auto* child = qobject_cast<lab::MdiChild*>(sub);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->DocumentFrameSize(), QSize(800, 601));
    // The window takes that size, within the MDI area where the screen is smaller.
    const QSize room = frame->MdiArea()->viewport()->size();
    EXPECT_EQ(sub->size(), QSize(800, 601).boundedTo(room));
    EXPECT_EQ(doc->m_window.m_pView, view);
    EXPECT_EQ(view->m_pGraphs, doc->m_pGraphs.get());
    // -1 means that no zoom is armed, and limits of plus and minus 1e10 mean that no zoom is
    // applied.
    EXPECT_EQ(view->m_zoomArm, -1);
    EXPECT_EQ(view->m_zoomXMin, -1e10f);
    EXPECT_EQ(view->m_zoomYMax, 1e10f);
    // The plot pass left a scale in the document: 0..90 mA shown with a 0.1 multiplier.
    EXPECT_FLOAT_EQ(doc->m_unitX, 0.1f);
}

TEST_F(ViewTest, ClickOnAPointReadsItAndSetsTheReference) {
    const QPoint p = PixelOf(CurrentAt(4), PowerAt(4));
    Click(p);
    EXPECT_EQ(doc->m_window.m_refX, p.x());
    EXPECT_EQ(doc->m_window.m_refY, p.y());
    ASSERT_TRUE(Graphs().HasCursor());
    EXPECT_EQ(Graphs().CursorRow(), 4);
    // The reference is kept in pixels, the mark in display units: row 4 at 40 mA gives 4 with the
    // factor 0.1.
    EXPECT_EQ(doc->m_window.m_markX, CurrentAt(4) * doc->m_unitX);
    EXPECT_EQ(doc->m_window.m_markY, PowerAt(4) * doc->m_unitY);
    EXPECT_EQ(app.m_curDoc, doc->m_docIndex);
}

TEST_F(ViewTest, ClickAwayFromThePointsMarksTheClickedPosition) {
    // At 45 mA the curve lies between 8 and 12.5 mW, so a click at 35 mW is far from it.
    const QPoint p = PixelOf(45.0f, 35.0f);  // no point there
    Click(p);
    EXPECT_FALSE(Graphs().HasCursor());
    EXPECT_EQ(doc->m_window.m_refX, p.x());
    const lab::PlotPoint d = view->LogicalToData(view->PixelToLogical(p.x(), p.y()));
    EXPECT_EQ(doc->m_window.m_markX, d.x);
    EXPECT_EQ(doc->m_window.m_markY, d.y);
}

TEST_F(ViewTest, ArrowKeysRepeatAndWrap) {
    doc->Cell(49, COL_ILASER1) = 95.0f;  // a last row far from the others
    doc->Cell(49, COL_P1) = 20.0f;
    Redraw();
    Click(PixelOf(CurrentAt(2), PowerAt(2)));
    ASSERT_EQ(Graphs().CursorRow(), 2);
    // Wrapping goes to the last row of the table, not to the last of the ten filled rows. That is
    // why row 49 was given a point.
    Key(Qt::Key_Left, 3);  // 1, 0, then round to 49
    EXPECT_EQ(Graphs().CursorRow(), 49);
    EXPECT_EQ(doc->m_window.m_markX, 95.0f * doc->m_unitX);
    EXPECT_EQ(doc->m_window.m_markY, 20.0f * doc->m_unitY);
    Key(Qt::Key_Right, 1);
    EXPECT_EQ(Graphs().CursorRow(), 0);
    EXPECT_EQ(doc->m_window.m_markX, CurrentAt(0) * doc->m_unitX);
    Key(Qt::Key_Right, 9);
    EXPECT_EQ(Graphs().CursorRow(), 9);
    EXPECT_EQ(doc->m_window.m_markY, PowerAt(9) * doc->m_unitY);
    // Into an empty row: the cursor moves, the mark stays.
    Key(Qt::Key_Right, 1);
    EXPECT_EQ(Graphs().CursorRow(), 10);
    EXPECT_EQ(doc->m_window.m_markX, CurrentAt(9) * doc->m_unitX);
    EXPECT_EQ(doc->m_window.m_markY, PowerAt(9) * doc->m_unitY);
    Key(Qt::Key_Up, 1);
    EXPECT_EQ(Graphs().CursorRow(), 10);
}

TEST_F(ViewTest, ArrowKeysDoNothingWithoutACursor) {
    // An arbitrary value that would be overwritten if the key moved the mark.
    doc->m_window.m_markX = 1.5f;
    Key(Qt::Key_Right, 1);
    EXPECT_FALSE(Graphs().HasCursor());
    EXPECT_EQ(doc->m_window.m_markX, 1.5f);
}

// A rectangle that holds fewer than two points would leave nothing to draw: the view keeps its
// graph and the status bar says why; the next "Zoom fenêtre" works again.
TEST_F(ViewTest, ZoomOnFewerThanTwoPointsKeepsTheView) {
    // Copies the drawing part of the document, so later paints do not alter the scales used for
    // comparison.
    const lab::DrawingState before = *doc;
    struct Case {
        const char* what;
        QPoint from, to;
    };
    // The first rectangle holds row 3 at (30, 4.5). The second lies between rows 3 and 4: the
    // drawn line crosses it, but no point is inside. The pixels can be computed in advance because
    // a refused zoom leaves the scale unchanged.
    const Case cases[] = {
        {"one point", PixelOf(28.0f, 3.0f), PixelOf(32.0f, 6.0f)},
        {"no point", PixelOf(32.0f, 5.0f), PixelOf(38.0f, 7.0f)},
    };
    for (const Case& c : cases) {
        // Emptied before each drag so that the message found afterwards belongs to this case.
        frame->SetPaneText(0, QString());
        ASSERT_TRUE(view->OnCommand(32771)) << c.what;
        Drag(c.from, c.to);
        Redraw();
        EXPECT_EQ(view->m_zoomXMin, -1e10f) << c.what;
        EXPECT_EQ(view->m_zoomXMax, 1e10f) << c.what;
        EXPECT_EQ(view->m_zoomYMin, -1e10f) << c.what;
        EXPECT_EQ(view->m_zoomYMax, 1e10f) << c.what;
        EXPECT_EQ(view->m_zoomArm, -1) << c.what;
        EXPECT_EQ(frame->Pane(0)->text(),
                  QString::fromUtf8("Zoom impossible : le rectangle contient moins de deux "
                                    "points d'une courbe"))
            << c.what;
        // Still the whole graph: same scales as before the drag.
        EXPECT_EQ(doc->m_scaleX, before.m_scaleX) << c.what;
        EXPECT_EQ(doc->m_scaleY, before.m_scaleY) << c.what;
    }
    view->OnCommand(32771);
    // Takes in rows 3 to 5 with room to spare, enough points for the zoom to be accepted after the
    // two refusals.
    const QPoint a = PixelOf(20.0f, 1.0f), b = PixelOf(52.0f, 14.0f);
    Drag(a, b);
    EXPECT_GT(view->m_zoomXMin, -1e9f);
}

TEST_F(ViewTest, TwoZoomRectanglesNarrowTwice) {
    ASSERT_TRUE(view->OnCommand(32771));
    EXPECT_EQ(view->m_zoomArm, 0);
    // The check mark of the menu entry is brought up to date by the idle pass, not by the command
    // itself.
    frame->IdleUpdate();
    EXPECT_TRUE(lab::FindCommand(frame, 32771)->isChecked());
    const QPoint a = PixelOf(20.0f, 5.0f), b = PixelOf(80.0f, 35.0f);
    // Converted before the drag, while the view still has the scale under which the two pixels
    // were chosen.
    const lab::PlotPoint ra = RawAt(a), rb = RawAt(b);
    Drag(a, b);
    EXPECT_EQ(view->m_zoomXMin, ra.x);
    EXPECT_EQ(view->m_zoomXMax, rb.x);
    EXPECT_EQ(view->m_zoomYMin, ra.y);
    EXPECT_EQ(view->m_zoomYMax, rb.y);
    // The new scale exists after this paint. Without it the second rectangle would be placed with
    // the old one.
    Redraw();
    EXPECT_EQ(view->m_zoomArm, -1);  // one rectangle per "Zoom fenêtre"

    view->OnCommand(32771);
    // Rows 5 and 6 inside: two points, so the graph can be drawn there.
    const QPoint c = PixelOf(40.0f, 10.0f), d = PixelOf(62.0f, 20.0f);
    const lab::PlotPoint rc = RawAt(c), rd = RawAt(d);
    // Dragged from the upper right corner to the lower left, so the limits must be put in order
    // whichever corner comes first.
    Drag(d, c);
    EXPECT_EQ(view->m_zoomXMin, rc.x);
    EXPECT_EQ(view->m_zoomXMax, rd.x);
    EXPECT_GT(view->m_zoomXMin, ra.x);
    EXPECT_LT(view->m_zoomXMax, rb.x);
    EXPECT_GT(view->m_zoomYMin, ra.y);
    EXPECT_LT(view->m_zoomYMax, rb.y);

    view->OnCommand(32773);
    EXPECT_EQ(view->m_zoomXMin, -1e10f);
    EXPECT_EQ(view->m_zoomXMax, 1e10f);
    EXPECT_EQ(view->m_zoomYMin, -1e10f);
    EXPECT_EQ(view->m_zoomYMax, 1e10f);
}

TEST_F(ViewTest, RightToLeftRectangleZoomsLikeTheNormalisedOne) {
    const QPoint a = PixelOf(20.0f, 5.0f), b = PixelOf(80.0f, 35.0f);
    struct Zoom {
        float x0, x1, y0, y1;
        bool operator==(const Zoom&) const = default;
    };
    std::vector<Zoom> results;
    // The pixels belong to the unzoomed scale. The third drag uses the other diagonal, where x
    // runs backwards and y forwards.
    const std::pair<QPoint, QPoint> drags[] = {
        {a, b}, {b, a}, {QPoint(b.x(), a.y()), QPoint(a.x(), b.y())}};
    for (const auto& [from, to] : drags) {
        view->OnCommand(32773);
        // Restores the full scale before the next drag; otherwise the same pixels would stand for
        // different table values.
        Redraw();
        view->OnCommand(32771);
        Drag(from, to);
        results.push_back({view->m_zoomXMin, view->m_zoomXMax, view->m_zoomYMin, view->m_zoomYMax});
    }
    EXPECT_LT(results[0].x0, results[0].x1);
    EXPECT_EQ(results[1], results[0]);
    EXPECT_EQ(results[2], results[0]);
}

TEST_F(ViewTest, RedrawBeforeThePressKeepsTheZoomArmed) {
    view->OnCommand(32771);
    Redraw();  // a menu closing over the view, or focus coming back
    Redraw();
    EXPECT_EQ(view->m_zoomArm, 0);
    // Around points 1 to 5, so the zoomed graph has points to draw.
    const QPoint low = PixelOf(CurrentAt(1), PowerAt(1)) + QPoint(-5, 5);
    const QPoint high = PixelOf(CurrentAt(5), PowerAt(5)) + QPoint(5, -5);
    const int16_t refX = doc->m_window.m_refX;
    Drag(low, high);
    EXPECT_GT(view->m_zoomXMin, -1e10f);  // the drag zoomed
    EXPECT_LT(view->m_zoomXMax, 1e10f);
    EXPECT_EQ(doc->m_window.m_refX, refX);  // and read no point
    Redraw();
    EXPECT_EQ(view->m_zoomArm, -1);  // the drawing after the rectangle ends the arm
}

TEST_F(ViewTest, EmptyGraphKeepsTheZoomArmed) {
    doc->m_graphType = GRAPH_P_T;  // no timed points
    view->OnCommand(32771);
    // A paint with nothing to draw must not use up the armed zoom.
    Redraw();
    EXPECT_EQ(view->m_zoomArm, 0);
}

TEST_F(ViewTest, InitialiserCoordonneesClearsTheReference) {
    Click(PixelOf(CurrentAt(5), PowerAt(5)));
    ASSERT_NE(doc->m_window.m_refX, 0);
    ASSERT_TRUE(view->OnCommand(32775));
    EXPECT_EQ(doc->m_window.m_refX, 0);
    EXPECT_EQ(doc->m_window.m_refY, 0);
}

TEST_F(ViewTest, ContextMenuResetsTheCoordinates) {
    Click(PixelOf(CurrentAt(5), PowerAt(5)));
    ASSERT_NE(doc->m_window.m_refX, 0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            view->mapToGlobal(QPoint(10, 10)));
    // Control comes back here with the menu still open, so the menu is shown without blocking and
    // can be found as a child of the view.
    QApplication::sendEvent(view, &event);
    auto* menu = view->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    ASSERT_NE(lab::FindCommand(menu, vex::ID_COPY_GRAPH), nullptr);
    QAction* reset = lab::FindCommand(menu, 32775);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->text(), QString::fromUtf8("Initialiser coordonnées"));
    reset->trigger();
    EXPECT_EQ(doc->m_window.m_refX, 0);
    EXPECT_EQ(doc->m_window.m_refY, 0);
    menu->close();
}

TEST_F(ViewTest, RenderedMarkAppearsAndInitialiserHidesIt) {
    const QPoint p = PixelOf(CurrentAt(6), PowerAt(6));
    Click(p);
    Redraw();
    // The same rectangle that the view's drawing code is measured by in the repaint test. It
    // surrounds the mark and its read-out.
    const QRect area = MarkPixelRect({static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y())});
    auto bluePixels = [&] {
        const QImage img = view->grab().toImage();
        int n = 0;
        // Counts pixels of exactly pure blue, so other colours and blended edges do not count. The
        // zero after the reset also shows that the curve adds none in this area.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (img.pixelColor(x, y) == QColor(0, 0, 255)) ++n;
        return n;
    };
    EXPECT_GT(bluePixels(), 5);  // the blue square and its read-out
    view->OnCommand(32775);
    Redraw();
    EXPECT_EQ(bluePixels(), 0);
}

TEST_F(ViewTest, PointReadingMovesTheOpenEditor) {
    app.m_curDoc = 5;  // another window was current: the editor still edits this document
    ASSERT_TRUE(view->OnCommand(32799));
    ASSERT_NE(view->m_pEditDlg, nullptr);
    EXPECT_EQ(view->m_pEditDlg->m_pDoc, doc);
    EXPECT_EQ(app.m_editDlgOpen, 1);
    // Both ways of reading a point, the click and the arrow key, must carry the editor along to
    // the row of the cursor.
    Click(PixelOf(CurrentAt(7), PowerAt(7)));
    EXPECT_EQ(view->m_pEditDlg->m_row, 7);
    Key(Qt::Key_Right, 1);
    EXPECT_EQ(view->m_pEditDlg->m_row, 8);
    EXPECT_EQ(Graphs().CursorRow(), 8);
    view->OnCommand(32799);  // one editor in the program
    // The button closes the editor, which must also clear the view's pointer; a stale one would be
    // used by the next point reading.
    view->m_pEditDlg->Control<QAbstractButton>(2)->click();
    EXPECT_EQ(view->m_pEditDlg, nullptr);
    EXPECT_EQ(app.m_editDlgOpen, 0);
}

TEST_F(ViewTest, CommandEnablingFollowsTheDialogFlag) {
    auto enabled = [&](int id) {
        lab::CommandState s;
        // A true result says that the view handles this id; the state it filled in is then
        // returned.
        EXPECT_TRUE(view->UpdateCommand(id, s));
        return s.enabled;
    };
    EXPECT_TRUE(enabled(32791));
    EXPECT_TRUE(enabled(32799));
    EXPECT_TRUE(enabled(32793));
    app.m_fitDlgOpen = 1;
    EXPECT_FALSE(enabled(32791));
    EXPECT_FALSE(enabled(32799));
    // Export stays available while the fit dialog is open; fitting and editing do not. With no
    // rows, fitting and export are both disabled.
    EXPECT_TRUE(enabled(32793));
    app.m_fitDlgOpen = 0;
    doc->m_rowCount = 0;
    EXPECT_FALSE(enabled(32791));
    EXPECT_FALSE(enabled(32793));
    // With eight documents open, creating and opening are refused. The count is changed directly,
    // without real documents, and put back to 1 before the fixture closes the application.
    app.m_nDocs = 8;
    EXPECT_FALSE(enabled(57600));
    EXPECT_FALSE(enabled(57601));
    app.m_nDocs = 1;
    EXPECT_TRUE(enabled(57600));
}

TEST_F(ViewTest, OtherCommandsStayEnabledWhateverTheDialogsAndRows) {
    app.m_fitDlgOpen = 1;
    doc->m_rowCount = 0;
    // Copies the states into the menu actions, which are what the loop inspects.
    frame->IdleUpdate();
    for (int id : {32771, 32773, 32794, 32795, 32796, 32797, 32798}) {
        QAction* action = lab::FindCommand(frame, id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_TRUE(action->isEnabled()) << id;
    }
    EXPECT_FALSE(lab::FindCommand(frame, 32791)->isEnabled());
}

TEST_F(ViewTest, ExportAnswerNoLeavesTheFileUntouched) {
    const QString path = dir + "/out.txt";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content");
    }
    prompt.QueueSaveFile(path);
    // The script holds the answers in advance: first the chosen file, then the reply to the
    // overwrite question.
    prompt.QueueAnswer(lab::Answer::No);
    ASSERT_TRUE(view->OnCommand(32793));
    ASSERT_EQ(prompt.FileRequests().size(), 1u);
    EXPECT_TRUE(prompt.FileRequests()[0].save);
    EXPECT_EQ(prompt.FileRequests()[0].initialName, "*.txt");
    EXPECT_EQ(prompt.FileRequests()[0].filter,
              "Fichiers texte (*.txt) | *.txt |Tous les fichiers (*.*) | *.* ||");
    EXPECT_TRUE(prompt.FileRequests()[0].defaultSuffix.isEmpty());
    // The program asks about the existing file itself; the dialog must not ask first.
    EXPECT_FALSE(prompt.FileRequests()[0].confirmOverwrite);
    EXPECT_EQ(prompt.Texts(),
              QStringList{QString::fromUtf8("Ce fichier existe déjà. Voulez-vous le remplacer ?")});
    EXPECT_EQ(prompt.Messages()[0].buttons, lab::Buttons::YesNo);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old content");
}

TEST_F(ViewTest, ExportWritesTheTableText) {
    const QString fresh = dir + "/fresh.txt", replaced = dir + "/replaced.txt";
    QFile old(replaced);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The expected bytes come from the exporter itself, so this test covers the writing to disk
    // and not the table format.
    const std::vector<uint8_t> expected = BuildTextExport(*doc);
    const QByteArray bytes(reinterpret_cast<const char*>(expected.data()),
                           static_cast<qsizetype>(expected.size()));
    prompt.QueueSaveFile(fresh);  // new file: no question
    view->OnCommand(32793);
    EXPECT_TRUE(prompt.Texts().isEmpty());
    prompt.QueueSaveFile(replaced);
    prompt.QueueAnswer(lab::Answer::Yes);
    view->OnCommand(32793);
    for (const QString& path : {fresh, replaced}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Equality of the whole content also shows that the shorter old text was replaced and not
        // appended to.
        EXPECT_EQ(f.readAll(), bytes) << path.toStdString();
    }
}

TEST_F(ViewTest, ExportCreationFailureIsReported) {
    // The folder does not exist, so the file cannot be created. No overwrite question is expected
    // either, since the error must be the sole message.
    prompt.QueueSaveFile(dir + "/no/such/folder/out.txt");
    view->OnCommand(32793);
    EXPECT_EQ(prompt.Texts(),
              QStringList{QString::fromUtf8("Erreur d'ouverture du fichier en mode création !")});
    prompt.Clear();
    // Nothing is queued after Clear, which the script treats as a cancelled file dialog.
    view->OnCommand(32793);  // cancelled dialog: nothing asked, nothing written
    EXPECT_TRUE(prompt.Texts().isEmpty());
}

TEST_F(ViewTest, FitSelectionByClickAndByRectangle) {
    app.m_curDoc = 5;
    ASSERT_TRUE(view->OnCommand(32791));
    ASSERT_NE(view->m_pFitDlg, nullptr);
    EXPECT_EQ(view->m_pFitDlg->m_pDoc, doc);
    EXPECT_EQ(app.m_fitDlgOpen, 1);
    // Exactly on the drawn segment from row 3 to row 4.
    const QPoint onSegment =
        (PixelOf(CurrentAt(3), PowerAt(3)) + PixelOf(CurrentAt(4), PowerAt(4))) / 2;
    // Adding by click marks the end of the segment, row 4, and not row 3.
    Click(onSegment);
    EXPECT_TRUE(Graphs().GetFlag(GRAPH_P_I, 0, 4) & PF_SELECTED);
    EXPECT_EQ(view->m_pFitDlg->m_selCount, 1);
    EXPECT_EQ(doc->m_window.m_refX, 0);  // no point reading in this mode

    view->m_pFitDlg->OnRemove();
    // In remove mode the same press starts a rectangle instead of toggling, so row 4 is still
    // selected until the release.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, onSegment);
    EXPECT_EQ(view->m_tracker.CurrentGesture(), lab::RectTracker::Gesture::RubberBand);
    EXPECT_TRUE(Graphs().GetFlag(GRAPH_P_I, 0, 4) & PF_SELECTED);
    // The rectangle runs from the middle of the segment, near (35, 6.3), to (43, 11) and so
    // encloses row 4 at (40, 8).
    const QPoint corner = PixelOf(CurrentAt(4) + 3.0f, PowerAt(4) + 3.0f);
    QTest::mouseMove(view, corner);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, corner);
    EXPECT_FALSE(Graphs().GetFlag(GRAPH_P_I, 0, 4) & PF_SELECTED);
    EXPECT_EQ(view->m_pFitDlg->m_selCount, 0);
    EXPECT_TRUE(view->m_tracker.m_rect.isValid());

    // Adding by rectangle: rows 2 to 4 lie inside.
    view->m_pFitDlg->OnAdd();
    // Spans 19 to 41 mA and 1 to 9 mW; row 5 at (50, 12.5) stays outside.
    Drag(PixelOf(CurrentAt(2) - 1.0f, PowerAt(4) + 1.0f),
         PixelOf(CurrentAt(4) + 1.0f, PowerAt(2) - 1.0f));
    for (int r : {2, 3, 4}) EXPECT_TRUE(Graphs().GetFlag(GRAPH_P_I, 0, r) & PF_SELECTED) << r;
    EXPECT_FALSE(Graphs().GetFlag(GRAPH_P_I, 0, 5) & PF_SELECTED);
    EXPECT_EQ(view->m_pFitDlg->m_selCount, 3);
}

TEST_F(ViewTest, FitRectangleAfterAZoomSelectsWhereItIsDragged) {
    view->OnCommand(32771);
    // Leaves a finished rectangle in the tracker that covers most of the graph.
    Drag(PixelOf(0.0f, 0.0f), PixelOf(90.0f, 40.0f));
    view->OnCommand(32773);
    Redraw();
    ASSERT_TRUE(view->OnCommand(32791));
    // Starts inside the zoom rectangle, which belongs to another scale and must not be grabbed.
    Drag(PixelOf(CurrentAt(5) - 1.0f, PowerAt(7) + 1.0f),
         PixelOf(CurrentAt(7) + 1.0f, PowerAt(5) - 1.0f));
    // The drag covers 49 to 71 mA and 11.5 to 25.5 mW, which holds rows 5, 6 and 7. Moving the old
    // rectangle instead would select other rows.
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ((Graphs().GetFlag(GRAPH_P_I, 0, r) & PF_SELECTED) != 0, r >= 5 && r <= 7) << r;
    EXPECT_EQ(view->m_pFitDlg->m_selCount, 3);
}

TEST_F(ViewTest, ClosingTheFitDialogForgetsIt) {
    view->OnCommand(32791);
    ASSERT_NE(view->m_pFitDlg, nullptr);
    // The existing dialog stays in use, so Close below is enough to clear both the pointer and the
    // program flag.
    view->OnCommand(32791);  // already open: nothing
    view->m_pFitDlg->Close();
    EXPECT_EQ(view->m_pFitDlg, nullptr);
    EXPECT_EQ(app.m_fitDlgOpen, 0);
    Click(PixelOf(CurrentAt(1), PowerAt(1)));
    EXPECT_EQ(Graphs().CursorRow(), 1);  // back to point reading
}

TEST_F(ViewTest, PrintingDrawsThePageAndKeepsAnUnusedZoomArmed) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir + "/page.pdf");
    view->OnCommand(32771);
    app.m_curDoc = 5;
    // The printed page goes through the view's drawing, which sets the current document again and
    // rewrites the scale in the document. An armed zoom must survive this, as it does a repaint.
    ASSERT_TRUE(lab::PrintManager::RenderPage(printer, *view));
    EXPECT_EQ(view->m_zoomArm, 0);  // no rectangle has been used yet
    EXPECT_EQ(app.m_curDoc, doc->m_docIndex);
    EXPECT_GT(QFile(dir + "/page.pdf").size(), 1000);
    EXPECT_FLOAT_EQ(doc->m_unitX, 0.1f);  // the printed pass keeps the same data scale
}

TEST_F(ViewTest, MouseMoveIsKeptInTheDocument) {
    QMouseEvent move(QEvent::MouseMove, QPointF(123, 45), view->mapToGlobal(QPointF(123, 45)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    EXPECT_EQ(doc->m_window.m_mouseX, 123);
    EXPECT_EQ(doc->m_window.m_mouseY, 45);
}

TEST_F(ViewTest, ClosingTheWindowClosesItsDialogs) {
    view->OnCommand(32799);
    view->OnCommand(32791);
    ASSERT_NE(view->m_pEditDlg, nullptr);
    ASSERT_NE(view->m_pFitDlg, nullptr);
    // Saved before closing, because afterwards the test relies on app and frame alone; doc and
    // view belong to the closed window.
    const int16_t before = app.m_nDocs;
    ASSERT_TRUE(frame->FrameOf(doc)->close());
    // Carries out the deletions the close has scheduled, so the child list is checked after they
    // are done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.m_fitDlgOpen, 0);
    EXPECT_EQ(app.m_editDlgOpen, 0);
    EXPECT_EQ(app.m_nDocs, before - 1);
    EXPECT_TRUE(frame->Children().isEmpty());
}

TEST_F(ViewTest, PressesRepaintOnlyAroundWhatTheyChange) {
    // A hidden widget receives no paint events, and the region would stay empty whatever the view
    // did.
    ASSERT_TRUE(view->isVisible());
    const QPoint first = PixelOf(CurrentAt(2), PowerAt(2));
    Click(first);
    // Uses up the paint requests of the first click, so the filter installed next records the
    // second click alone.
    Redraw();
    PaintRegions paints;
    view->installEventFilter(&paints);
    const QPoint second = PixelOf(CurrentAt(6), PowerAt(6));
    Click(second);
    QCoreApplication::processEvents();
    const QRegion marks =
        QRegion(MarkPixelRect({static_cast<int16_t>(first.x()), static_cast<int16_t>(first.y())})) +
        MarkPixelRect({static_cast<int16_t>(second.x()), static_cast<int16_t>(second.y())});
    // Moving the mark must redraw its old place to erase it and its new place to show it. Equality
    // also rejects a repaint of the full view; the intersection allows for marks that reach past
    // the edge.
    EXPECT_EQ(paints.region, marks & view->rect());

    ASSERT_TRUE(view->OnCommand(32791));
    Redraw();
    QCoreApplication::processEvents();
    // Opening the dialog and the full repaint have added to the region, so it is emptied before
    // the selection click.
    paints.region = QRegion();
    const QPoint onSegment =
        (PixelOf(CurrentAt(3), PowerAt(3)) + PixelOf(CurrentAt(4), PowerAt(4))) / 2;
    Click(onSegment);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Graphs().GetFlag(GRAPH_P_I, 0, 4) & PF_SELECTED);
    // Selecting a row by click touches neither mark, so the area around the clicked segment is
    // enough.
    EXPECT_EQ(paints.region, QRegion(PickPixelRect(onSegment)) & view->rect());
    view->removeEventFilter(&paints);
}
