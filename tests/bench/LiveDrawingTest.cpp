// A point measured during an acquisition is drawn alone over the view's kept drawing; what the
// screen then shows must be what a complete repaint shows.
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "bench/document/BenchTable.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "bench/shell/CVexView.h"
#include "bench/shell/DocumentViews.h"
#include "shared/core/Clock.h"
#include "shared/core/NoValue.h"
#include "tests/support/TestPaths.h"

using namespace vex;

namespace {

// Collects the regions of the paint passes a widget receives.
class PaintRegions : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class LiveDrawingTest : public ::testing::Test {
protected:
    LiveDrawingTest() {
        EXPECT_TRUE(app.InitInstance(QString(), {dir + "/profile.ini", true}));
        doc = app.m_docs[0];
        view = app.MainFrame()->FrameOf(doc)->View();
        // Series 1 spans the graph; the points added below stay inside its extent.
        for (int r = 0; r < 10; ++r) {
            doc->Cell(r, COL_ILASER1) = 10.0f * r;
            doc->Cell(r, COL_VLASER1) = 1.0f + 0.05f * r;
            doc->Cell(r, COL_P1) = 0.5f * r * r;
        }
        Settle();
    }

    // A complete drawing with nothing else waiting to be painted.
    void Settle() {
        QTest::qWait(20);
        view->repaint();
        QCoreApplication::processEvents();
    }

    // What the screen shows of the view, without asking it to paint.
    QImage Screen() const {
        QWidget* top = view->window();
        const QPoint at = view->mapTo(top, QPoint(0, 0));
        return top->screen()
            ->grabWindow(top->winId(), at.x(), at.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    bool CoversView(const QRegion& painted) const {
        return (QRegion(view->rect()) - painted).isEmpty();
    }
    // A point of series 2 stored in `row` and announced as the dialogs do; the region the
    // view then painted.
    QRegion AddSeries2Point(int row, float current, float power) {
        doc->Cell(row, COL_ILASER2) = current;
        doc->Cell(row, COL_VLASER2) = 1.2f;
        doc->Cell(row, COL_P2) = power;
        PaintRegions paints;
        view->installEventFilter(&paints);
        RedrawDocumentGraphs(*doc, row);
        QCoreApplication::processEvents();
        view->removeEventFilter(&paints);
        return paints.region;
    }

    // The page shows the time of its drawing: it stands still unless a test moves it.
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};
    const QString dir = QString::fromStdString(labtest::TempDir());
    CShellApp app;
    CVexDoc* doc = nullptr;
    CVexView* view = nullptr;
};

TEST_F(LiveDrawingTest, AddedPointsPaintOnlyTheirSegmentsAndMatchACompleteRepaint) {
    // The marked point lies on the way of the new segments: it is drawn after the curves.
    doc->m_window.m_refX = 10;
    doc->m_window.m_refY = 10;
    doc->m_window.m_markX = 45.0f * doc->m_unitX;
    doc->m_window.m_markY = 10.0f * doc->m_unitY;
    Settle();
    const QImage before = Screen();
    for (int r = 0; r < 8; ++r) {
        const QRegion painted = AddSeries2Point(r, 5.0f + 10.0f * r, 0.4f * r * r);
        EXPECT_FALSE(painted.isEmpty()) << "row " << r;
        // Small rectangles, nowhere near the whole view.
        EXPECT_LT(painted.boundingRect().width() * painted.boundingRect().height(),
                  view->width() * view->height() / 4)
            << "row " << r;
    }
    const QImage live = Screen();
    EXPECT_NE(live, before);
    view->repaint();
    const QImage whole = Screen();
    ASSERT_EQ(live.size(), whole.size());
    EXPECT_EQ(live, whole);
}

TEST_F(LiveDrawingTest, APointChangingTheScaleRepaintsTheWholeView) {
    AddSeries2Point(0, 5.0f, 0.1f);
    AddSeries2Point(1, 15.0f, 0.2f);
    // Far beyond series 1: the axes change.
    const QRegion painted = AddSeries2Point(2, 400.0f, 300.0f);
    EXPECT_TRUE(CoversView(painted));
    const QImage live = Screen();
    view->repaint();
    EXPECT_EQ(live, Screen());
}

TEST_F(LiveDrawingTest, ANewSecondOnThePageDateRepaintsTheWholeView) {
    AddSeries2Point(0, 5.0f, 0.1f);
    EXPECT_FALSE(CoversView(AddSeries2Point(1, 15.0f, 0.2f)));
    clock.Advance(1000);
    EXPECT_TRUE(CoversView(AddSeries2Point(2, 25.0f, 0.3f)));
    const QImage live = Screen();
    view->repaint();
    EXPECT_EQ(live, Screen());
}

TEST_F(LiveDrawingTest, ClearedCurvesAreNotLeftOnScreen) {
    // A new run clears the table first; its first point leaves nothing to draw.
    for (int r = 0; r < 10; ++r) {
        doc->Cell(r, COL_ILASER1) = lab::NO_VALUE;
        doc->Cell(r, COL_VLASER1) = lab::NO_VALUE;
        doc->Cell(r, COL_P1) = lab::NO_VALUE;
    }
    const QRegion painted = AddSeries2Point(0, 5.0f, 0.1f);
    EXPECT_TRUE(CoversView(painted));
    const QImage live = Screen();
    view->repaint();
    EXPECT_EQ(live, Screen());
}

}  // namespace
