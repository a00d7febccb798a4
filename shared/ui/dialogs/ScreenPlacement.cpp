/*
 * Computes window positions as plain rectangles, then applies them to widgets. Both widget
 * functions rely on KeptInside for the clamping, and do nothing when no screen is found.
 */
#include "shared/ui/dialogs/ScreenPlacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace lab {

namespace {

constexpr int MARGIN = 12;

}  // namespace

QRect KeptInside(const QRect& area, QRect frame) {
    // QRect::right() is left + width - 1, hence the + 1. In an area from 0 to 999, a frame 300
    // wide at 900 moves to 700. One 1200 wide would get -200, and the outer max brings it back to
    // 0, so the left edge wins.
    const int left =
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    frame.moveTopLeft(QPoint(left, top));
    return frame;
}

QRect PlaceInCorner(const QRect& area, QSize frame, ScreenCorner corner, int margin) {
    // In the same area, a 300 wide frame with a margin of 12 goes to 688.
    const int x = area.right() + 1 - frame.width() - margin;
    const int y = corner == ScreenCorner::TopRight ? area.top() + margin
                                                   : area.bottom() + 1 - frame.height() - margin;
    return KeptInside(area, QRect(QPoint(x, y), frame));
}

void KeepOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect frame = window->frameGeometry();
    const QRect kept = KeptInside(screen->availableGeometry(), frame);
    // The window moves by the difference between the two frames, and stays untouched when its
    // frame already fits.
    if (kept != frame) window->move(window->pos() + (kept.topLeft() - frame.topLeft()));
}

void PlaceInScreenCorner(QWidget* window, ScreenCorner corner, const QWidget* mainWindow) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QSize frame = window->frameGeometry().size();
    QPoint inset = window->geometry().topLeft() - window->frameGeometry().topLeft();
    // Equal sizes mean no decoration has been measured, so the inset is estimated: 4 pixels at the
    // left, right and bottom, and the title height on top.
    if (frame == window->size()) {
        // Not framed yet: a border and a title bar of about the style's height.
        const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
        inset = QPoint(4, title);
        frame = window->size() + QSize(8, title + 4);
    }
    // The client rectangle is placed, as a frame position given before the window manager has
    // framed the window is taken for the client's.
    if (const auto* main = qobject_cast<const QMainWindow*>(mainWindow);
        main && main->isVisible() && main->centralWidget()) {
        const QWidget* central = main->centralWidget();
        const QRect work = area & QRect(central->mapToGlobal(QPoint(0, 0)), central->size());
        // The central widget's part is used only if the whole frame fits in it; otherwise the full
        // available area stays in force.
        if (work.width() >= frame.width() && work.height() >= frame.height()) area = work;
    }
    const QRect placed = PlaceInCorner(area, frame, corner, MARGIN);
    // setGeometry takes the client rectangle, so the inset shifts it from the frame's corner to
    // the client's.
    window->setGeometry(QRect(placed.topLeft() + inset, window->size()));
}

}  // namespace lab
