#include "shared/ui/dialogs/ScreenPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace lab {

namespace {

constexpr int MARGIN = 12;

}  // namespace

QRect PlaceInCorner(const QRect& area, QSize frame, ScreenCorner corner, int margin) {
    const int x = area.right() + 1 - frame.width() - margin;
    const int y = corner == ScreenCorner::TopRight ? area.top() + margin
                                                   : area.bottom() + 1 - frame.height() - margin;
    // A window larger than the area keeps its title bar on the screen.
    const int left = std::max(area.left(), std::min(x, area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(y, area.bottom() + 1 - frame.height()));
    return QRect(QPoint(left, top), frame);
}

void PlaceInScreenCorner(QWidget* window, ScreenCorner corner) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    window->adjustSize();
    QSize frame = window->frameGeometry().size();
    if (frame == window->size()) {
        const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
        frame = window->size() + QSize(8, title);
    }
    // A window's position is that of its frame.
    window->move(PlaceInCorner(screen->availableGeometry(), frame, corner, MARGIN).topLeft());
}

}  // namespace lab
