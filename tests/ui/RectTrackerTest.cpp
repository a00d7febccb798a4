/*
 * Drives the tracker with plain points in place of mouse events and checks the rectangle left
 * after each gesture. A press outside the rectangle starts a rubber band, a press on it moves or
 * resizes it, and the result is settled at release or dropped by a cancel. Most tests first draw a
 * known rectangle with a helper, then act on it. Corners are inclusive, as in QRect:
 * (10,10)-(60,50) contains pixel 60 but not 61.
 */
#include "shared/ui/framework/RectTracker.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using lab::RectTracker;

namespace {

// Draws a rectangle by a full drag through its midpoint. The start must lie off the tracker's
// current rectangle, or the press becomes an adjustment and the expectation here fails. The
// outcome of the release goes to done when the caller wants it.
QRect Band(RectTracker& t, QPoint from, QPoint to, bool* done = nullptr) {
    EXPECT_EQ(t.Press(from), RectTracker::Gesture::RubberBand);
    t.Move((from + to) / 2);
    const bool ok = t.Release(to);
    if (done) *done = ok;
    return t.m_rect;
}

}  // namespace

TEST(RectTrackerTest, StartsEmptyWithSolidFivePixelHandles) {
    RectTracker t;
    EXPECT_TRUE(t.m_rect.isNull());
    EXPECT_EQ(t.m_handleSize, 5);
    EXPECT_TRUE(t.m_style & RectTracker::SOLID_LINE);
    EXPECT_EQ(t.HitTest(QPoint(0, 0)), RectTracker::HIT_NOTHING);
}

TEST(RectTrackerTest, RubberBandIsNormalisedWhateverTheDragDirection) {
    const QRect expected(QPoint(20, 30), QPoint(120, 90));
    struct Case {
        QPoint from, to;
    };
    // The same two corners in four directions, so left and right, top and bottom, are each swapped
    // alone and together.
    const Case cases[] = {
        {{20, 30}, {120, 90}},  // left to right, top to bottom
        {{120, 90}, {20, 30}},  // right to left, bottom to top
        {{120, 30}, {20, 90}},  // right to left
        {{20, 90}, {120, 30}},  // bottom to top
    };
    for (const Case& c : cases) {
        RectTracker t;
        bool done = false;
        EXPECT_EQ(Band(t, c.from, c.to, &done), expected);
        EXPECT_TRUE(done);
        EXPECT_EQ(t.CurrentGesture(), RectTracker::Gesture::None);
    }
}

TEST(RectTrackerTest, CurrentRectFollowsTheDragNormalised) {
    RectTracker t;
    t.Press(QPoint(100, 100));
    t.Move(QPoint(40, 60));
    // The start point becomes the bottom-right corner, as the drag went up and to the left.
    EXPECT_EQ(t.CurrentRect(), QRect(QPoint(40, 60), QPoint(100, 100)));
    EXPECT_TRUE(t.m_rect.isNull());  // the result only changes at release
}

// An empty drag also takes away the rectangle that was there before. Since QRect counts both
// corners, one from (90,5) to (90,70) would be one pixel wide and valid; the tracker has to treat
// it as having no area.
TEST(RectTrackerTest, RubberBandWithoutAreaLeavesNoRectangle) {
    struct Case {
        QPoint from, to;
    };
    // A click outside the rectangle without movement, and drags along one axis only.
    const Case cases[] = {{{200, 200}, {200, 200}}, {{200, 200}, {260, 200}}, {{90, 5}, {90, 70}}};
    for (const Case& c : cases) {
        RectTracker t;
        Band(t, {10, 10}, {60, 50});
        // Set to true so that the false checked below can only come from the release.
        bool done = true;
        EXPECT_FALSE(Band(t, c.from, c.to, &done).isValid());
        EXPECT_FALSE(done);
        EXPECT_EQ(t.HitTest(QPoint(30, 30)), RectTracker::HIT_NOTHING);
    }
}

TEST(RectTrackerTest, PressInsideMovesTheRectangle) {
    RectTracker t;
    Band(t, {10, 10}, {60, 50});
    ASSERT_EQ(t.HitTest(QPoint(30, 30)), RectTracker::HIT_MIDDLE);
    EXPECT_EQ(t.Press(QPoint(30, 30)), RectTracker::Gesture::Adjust);
    t.Move(QPoint(35, 32));
    EXPECT_TRUE(t.Release(QPoint(40, 35)));
    // The shift is measured from the press, not added up over the moves: (40,35) less (30,30) is
    // (10,5), which takes (10,10) to (20,15) and (60,50) to (70,55).
    EXPECT_EQ(t.m_rect, QRect(QPoint(20, 15), QPoint(70, 55)));
}

TEST(RectTrackerTest, PressNewIgnoresTheCurrentRectangle) {
    RectTracker t;
    Band(t, {10, 10}, {60, 50});
    // This point is inside the rectangle, where Press would start a move instead.
    EXPECT_EQ(t.PressNew(QPoint(30, 30)), RectTracker::Gesture::RubberBand);
    EXPECT_TRUE(t.Release(QPoint(20, 25)));
    EXPECT_EQ(t.m_rect, QRect(QPoint(20, 25), QPoint(30, 30)));
}

TEST(RectTrackerTest, AdjustWithoutMovementReportsNoChange) {
    RectTracker t;
    Band(t, {10, 10}, {60, 50});
    t.Press(QPoint(30, 30));
    // False means that nothing changed, not that the rectangle is gone: unlike an empty rubber
    // band, an unmoved adjustment keeps it.
    EXPECT_FALSE(t.Release(QPoint(30, 30)));
    EXPECT_EQ(t.m_rect, QRect(QPoint(10, 10), QPoint(60, 50)));
}

// Each grab point lies within a handle but mostly off the edge itself. The edge moves by the
// drag's distance rather than jumping to the pointer: grabbed at 198 and pulled by -30, the right
// edge goes from 200 to 170. Handles in the middle of an edge ignore the other axis, so the 33
// across in the top case has no effect.
TEST(RectTrackerTest, HandlesResizeTheirEdges) {
    struct Case {
        QPoint grab;
        RectTracker::Hit hit;
        QPoint delta;
        QRect expected;
    };
    // Rectangle (100,100)-(200,180), inside handles of 5 pixels.
    const Case cases[] = {
        {{101, 101},
         RectTracker::HIT_TOP_LEFT,
         {-10, -20},
         QRect(QPoint(90, 80), QPoint(200, 180))},
        {{198, 102},
         RectTracker::HIT_TOP_RIGHT,
         {10, 5},
         QRect(QPoint(100, 105), QPoint(210, 180))},
        {{199, 179},
         RectTracker::HIT_BOTTOM_RIGHT,
         {5, 7},
         QRect(QPoint(100, 100), QPoint(205, 187))},
        {{100, 178},
         RectTracker::HIT_BOTTOM_LEFT,
         {4, -8},
         QRect(QPoint(104, 100), QPoint(200, 172))},
        {{150, 101}, RectTracker::HIT_TOP, {33, 6}, QRect(QPoint(100, 106), QPoint(200, 180))},
        {{198, 140}, RectTracker::HIT_RIGHT, {-30, 9}, QRect(QPoint(100, 100), QPoint(170, 180))},
        {{150, 178}, RectTracker::HIT_BOTTOM, {9, 12}, QRect(QPoint(100, 100), QPoint(200, 192))},
        {{101, 140}, RectTracker::HIT_LEFT, {-7, 50}, QRect(QPoint(93, 100), QPoint(200, 180))},
    };
    for (const Case& c : cases) {
        RectTracker t;
        Band(t, {100, 100}, {200, 180});
        EXPECT_EQ(t.HitTest(c.grab), c.hit) << c.grab.x() << "," << c.grab.y();
        t.Press(c.grab);
        // Released without a Move in between: the release point alone decides the result.
        EXPECT_TRUE(t.Release(c.grab + c.delta));
        EXPECT_EQ(t.m_rect, c.expected) << "hit " << c.hit;
    }
}

TEST(RectTrackerTest, ResizingPastTheOppositeEdgeIsNormalised) {
    RectTracker t;
    Band(t, {100, 100}, {200, 180});
    t.Press(QPoint(101, 101));    // top-left handle
    t.Release(QPoint(251, 201));  // dragged beyond the bottom-right corner
    // The drag of (150,100) takes the top-left corner to (250,200), past the fixed corner
    // (200,180), so the two change roles.
    EXPECT_EQ(t.m_rect, QRect(QPoint(200, 180), QPoint(250, 200)));
}

// Handles inside cover 100 to 104 at the top left; outside they cover 95 to 99. The point at 102
// thus turns from handle to middle, and 97 from nothing to handle.
TEST(RectTrackerTest, StyleSwitchMovesHandlesOutside) {
    RectTracker t;
    Band(t, {100, 100}, {200, 180});
    EXPECT_EQ(t.HitTest(QPoint(102, 102)), RectTracker::HIT_TOP_LEFT);
    EXPECT_EQ(t.HitTest(QPoint(97, 97)), RectTracker::HIT_NOTHING);
    t.ToggleResizeStyle();
    EXPECT_TRUE(t.m_style & RectTracker::RESIZE_OUTSIDE);
    EXPECT_FALSE(t.m_style & RectTracker::RESIZE_INSIDE);
    EXPECT_EQ(t.HitTest(QPoint(97, 97)), RectTracker::HIT_TOP_LEFT);
    EXPECT_EQ(t.HitTest(QPoint(102, 102)), RectTracker::HIT_MIDDLE);
    // Outside, the handle starts one pixel past the inclusive corner (200,180); inside, it ends on
    // that corner, so it starts at 196 and 176.
    EXPECT_EQ(t.HandleRect(RectTracker::HIT_BOTTOM_RIGHT), QRect(201, 181, 5, 5));
    t.ToggleResizeStyle();
    EXPECT_EQ(t.HandleRect(RectTracker::HIT_BOTTOM_RIGHT), QRect(196, 176, 5, 5));
}

TEST(RectTrackerTest, SmallRectangleHasCornerHandlesOnly) {
    RectTracker t;
    Band(t, {100, 100}, {112, 130});
    // Mid-edge position on top: the top mid handle is not offered, so this is the inside.
    EXPECT_EQ(t.HitTest(QPoint(106, 101)), RectTracker::HIT_MIDDLE);
    // The corner handle still covers 108 to 112 across and 126 to 130 down.
    EXPECT_EQ(t.HitTest(QPoint(111, 129)), RectTracker::HIT_BOTTOM_RIGHT);
}

TEST(RectTrackerTest, CancelRestoresTheStartingRectangle) {
    RectTracker t;
    Band(t, {10, 10}, {60, 50});
    t.Press(QPoint(30, 30));
    t.Move(QPoint(90, 90));
    t.Cancel();
    EXPECT_EQ(t.m_rect, QRect(QPoint(10, 10), QPoint(60, 50)));
    EXPECT_EQ(t.CurrentGesture(), RectTracker::Gesture::None);
    // A button release arriving after the cancel finds no gesture and must not bring the dropped
    // move back.
    EXPECT_FALSE(t.Release(QPoint(90, 90)));
}

TEST(RectTrackerTest, DrawsOutlineAndHandles) {
    RectTracker t;
    QImage img(80, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        // The painter ends with its block, before the image is read.
        t.Draw(p);  // empty: nothing drawn
    }
    EXPECT_EQ(img, [] {
        QImage w(80, 80, QImage::Format_RGB32);
        w.fill(Qt::white);
        return w;
    }());
    Band(t, {10, 10}, {60, 50});
    {
        QPainter p(&img);
        t.Draw(p);
    }
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(img.pixel(30, 10), black);  // top edge
    // The outline runs on the inclusive corner, so x = 60 is painted and 61 is not.
    EXPECT_EQ(img.pixel(60, 30), black);  // right edge pixel
    EXPECT_EQ(img.pixel(61, 30), qRgb(255, 255, 255));
    // The handle fills 10 to 14 both ways. The two white pixels further down show that the inside
    // is not filled and that no handle is drawn outside.
    EXPECT_EQ(img.pixel(13, 13), black);  // inside top-left handle
    EXPECT_EQ(img.pixel(30, 30), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(8, 8), qRgb(255, 255, 255));
}
