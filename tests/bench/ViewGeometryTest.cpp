/*
 * Checks that pixel rectangles are placed around a point and that either pair of opposite corners
 * gives one ordered window.
 */
#include "bench/shell/ViewGeometry.h"

#include <gtest/gtest.h>

using namespace vex;

TEST(ViewGeometryTest, MarkAndPickRectangles) {
    EXPECT_EQ(MarkPixelRect({100, 200}), QRect(QPoint(55, 175), QSize(90, 37)));
    // The square is centred on the point: 300 - 50 = 250 and 60 - 50 = 10.
    EXPECT_EQ(PickPixelRect(QPoint(300, 60)), QRect(QPoint(250, 10), QSize(100, 100)));
}

TEST(ViewGeometryTest, WindowFromCornersIsOrdered) {
    const RawWindow a = WindowFromCorners({5, 7}, {1, 2});
    const RawWindow b = WindowFromCorners({1, 7}, {5, 2});
    for (const RawWindow& w : {a, b}) {
        EXPECT_EQ(w.xMin, 1);
        EXPECT_EQ(w.xMax, 5);
        EXPECT_EQ(w.yMin, 2);
        EXPECT_EQ(w.yMax, 7);
    }
}
