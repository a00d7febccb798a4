#pragma once

// Checks on the page frame as a view shows it on the screen.

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "gtest/gtest.h"
#include "tests/desktop/DesktopSession.h"

namespace desktop {

// What the screen shows of widget, from a real screenshot (not the widget's own rendering).
inline QImage ScreenImageOf(const DesktopSession& desk, const QWidget* widget) {
    const qreal scale = widget->devicePixelRatioF();
    const QPoint at = widget->mapToGlobal(QPoint(0, 0)) * scale;
    return desk.Grab().copy(QRect(at, widget->size() * scale));
}

// The share of the pixels of a line (row or column `index`) darker than the page.
inline double DarkShare(const QImage& image, bool row, int index, int from, int to) {
    int dark = 0;
    for (int i = from; i < to; ++i) {
        const QRgb c = row ? image.pixel(i, index) : image.pixel(index, i);
        if (qGray(c) < 160) ++dark;
    }
    return to > from ? double(dark) / (to - from) : 0.0;
}

// The better of the two lines next to a position that rounding may put on either side.
inline double DarkShareNear(const QImage& image, bool row, int index, int from, int to) {
    return std::max(DarkShare(image, row, index, from, to),
                    DarkShare(image, row, std::max(0, index - 1), from, to));
}

// The frame, frameWidth x frameHeight millimetres scaled to fit the image as the view scales
// it, has all four edges drawn: most pixels of its outermost rows and columns are dark.
inline void ExpectFrameEdgesDrawn(const QImage& image, float frameWidth, float frameHeight) {
    const double s = std::min(image.width() / frameWidth, image.height() / frameHeight);
    // The far edge lies at frameWidth * s pixels, which is past the last pixel where the frame
    // fills the image: it must then be drawn on the last pixel.
    const int right = std::min(image.width() - 1, int(std::lround(frameWidth * s)));
    const int bottom = std::min(image.height() - 1, int(std::lround(frameHeight * s)));
    const int inset = 10;  // corners and line ends may be rounded differently
    EXPECT_GT(DarkShare(image, true, 0, inset, right - inset), 0.9) << "top edge";
    EXPECT_GT(DarkShareNear(image, true, bottom, inset, right - inset), 0.9) << "bottom edge";
    EXPECT_GT(DarkShare(image, false, 0, inset, bottom - inset), 0.9) << "left edge";
    EXPECT_GT(DarkShareNear(image, false, right, inset, bottom - inset), 0.9) << "right edge";
}

}  // namespace desktop
