// The points of a scan are drawn alone over the view's kept drawing; what the screen then
// shows must be what a complete repaint shows, in cartesian and in polar form.
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>

#include <cmath>

#include "pattern/shell/InstrumentCommands.h"
#include "shared/core/Clock.h"
#include "tests/pattern/PatternWindowFixture.h"

namespace {

using patterntest::PatternWindowTest;

class PaintRegions : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class LiveDrawingTest : public PatternWindowTest {
protected:
    // The page shows the time of its drawing: it stands still here.
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};

    QImage Screen() {
        QWidget* top = View().window();
        const QPoint at = View().mapTo(top, QPoint(0, 0));
        return top->screen()
            ->grabWindow(top->winId(), at.x(), at.y(), View().width(), View().height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    bool CoversView(const QRegion& painted) { return (QRegion(View().rect()) - painted).isEmpty(); }
    // Row `row` of a scan of curve 1 over the angles of curve 2, half its height (inside its
    // extent in both forms), stored and
    // announced as the scan dialog does; the region the view then painted.
    QRegion ScanPoint(int row) {
        goniax::CVexDoc& doc = Doc();
        const float a = -30.0f + 60.0f * row / 60;
        doc.Cell(row, 0) = a + 90.0f;
        doc.Cell(row, 1) = std::pow(std::cos(a * 3.14159f / 180), 20.0f);
        doc.m_acquiredMask = static_cast<int16_t>(doc.m_acquiredMask | 1);
        const int shown = std::abs(doc.m_shownMask) | 1;
        doc.m_shownMask = static_cast<int16_t>(doc.m_shownMask < 0 ? -shown : shown);
        PaintRegions paints;
        View().installEventFilter(&paints);
        goniax::ScanPointAction(Frame(), doc)(row);
        QCoreApplication::processEvents();
        View().removeEventFilter(&paints);
        return paints.region;
    }
};

TEST_F(LiveDrawingTest, ScanPointsPaintOnlyTheirSegmentsAndMatchACompleteRepaint) {
    for (const bool polar : {false, true}) {
        SCOPED_TRACE(polar ? "polar" : "cartesian");
        goniax::CVexDoc& doc = NewWindow();
        Acquire(doc, 2);
        if (polar) doc.m_shownMask = static_cast<int16_t>(-doc.m_shownMask);
        QCoreApplication::processEvents();
        View().repaint();
        // The first point shows a new curve: the whole view.
        EXPECT_TRUE(CoversView(ScanPoint(0)));
        for (int r = 1; r < 30; ++r) {
            const QRect painted = ScanPoint(r).boundingRect();
            EXPECT_FALSE(painted.isEmpty()) << "row " << r;
            EXPECT_LT(painted.width() * painted.height(), View().width() * View().height() / 4)
                << "row " << r;
        }
        const QImage live = Screen();
        View().repaint();
        const QImage whole = Screen();
        ASSERT_EQ(live.size(), whole.size());
        EXPECT_EQ(live, whole);
    }
}

}  // namespace
