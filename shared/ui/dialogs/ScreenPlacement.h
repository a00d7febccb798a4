#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace lab {

// Where a helper window or a dialog goes on the screen: in a corner of the available area (the
// screen less the panels of the desktop), whole on the screen whatever the scale factor, so it
// sits beside the graphs rather than over their middle.
enum class ScreenCorner { TopRight, BottomRight };

// The frame rectangle of a window of frame size `frame` placed in `corner` of `area`, `margin`
// pixels in from its edges where there is room, clamped inside the area where there is not.
QRect PlaceInCorner(const QRect& area, QSize frame, ScreenCorner corner, int margin);

// `frame` moved the least that puts it inside `area`; a frame larger than the area keeps its
// top-left corner (and so its title bar) in it.
QRect KeptInside(const QRect& area, QRect frame);

// Moves the top-level `window` the least that keeps its frame whole on its screen's available
// area, after it grew where it stands.
void KeepOnScreen(QWidget* window);

// Moves the top-level `window`, at its present size, into `corner` of its screen's available
// area; with a main window given, into the part of that area its central widget covers, so that
// the window leaves the menus, tool bars and status bar in view. Before the window manager has
// framed it, the frame is taken as the window plus a border and a title bar.
void PlaceInScreenCorner(QWidget* window, ScreenCorner corner, const QWidget* mainWindow = nullptr);

}  // namespace lab
