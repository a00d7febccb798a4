#pragma once

#include <QImage>
#include <QRect>

namespace desktop {

// How many aligned 2 x 2 pixel blocks of `region` (device pixels of `screen`) hold more than one
// colour. A drawing made at half the resolution and scaled up has none: every block is one
// enlarged pixel. A drawing made at the screen's own resolution has many along its lines and
// text.
inline int DetailedBlocks(const QImage& screen, const QRect& region) {
    int count = 0;
    const QRect r = region.intersected(screen.rect());
    for (int y = r.top() & ~1; y + 1 <= r.bottom(); y += 2)
        for (int x = r.left() & ~1; x + 1 <= r.right(); x += 2) {
            const QRgb a = screen.pixel(x, y);
            if (screen.pixel(x + 1, y) != a || screen.pixel(x, y + 1) != a ||
                screen.pixel(x + 1, y + 1) != a)
                ++count;
        }
    return count;
}

}  // namespace desktop
