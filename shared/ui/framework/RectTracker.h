#pragma once

#include <QPoint>
#include <QRect>

class QPainter;

namespace lab {

// Rubber-band rectangle with handles, driven by a view's mouse events: a press on the rectangle
// or one of its handles moves or resizes it, a press elsewhere drags a new one. The owner feeds
// press, move and release positions and reads the rectangle back when a gesture ends.
class RectTracker {
public:
    enum Style {
        SOLID_LINE = 0x01,
        RESIZE_INSIDE = 0x04,
        RESIZE_OUTSIDE = 0x08,
    };

    enum Hit {
        HIT_NOTHING = -1,
        HIT_TOP_LEFT = 0,
        HIT_TOP_RIGHT = 1,
        HIT_BOTTOM_RIGHT = 2,
        HIT_BOTTOM_LEFT = 3,
        HIT_TOP = 4,
        HIT_RIGHT = 5,
        HIT_BOTTOM = 6,
        HIT_LEFT = 7,
        HIT_MIDDLE = 8,
    };

    enum class Gesture { None, Adjust, RubberBand };

    QRect m_rect;  // normalised when no gesture runs; empty at start
    int m_style = SOLID_LINE | RESIZE_INSIDE;
    int m_handleSize = 5;

    // What a press at p would grab: a handle, the inside of the rectangle, or nothing.
    Hit HitTest(QPoint p) const;

    // Starts moving or resizing when p grabs the rectangle, else a new rubber band from p.
    Gesture Press(QPoint p);
    // Starts a new rubber band from p even where p would grab the current rectangle.
    Gesture PressNew(QPoint p);
    void Move(QPoint p);
    // Ends the gesture at p. Adjust: true when the rectangle changed. RubberBand: true when the
    // new rectangle has an area; a click without a drag leaves no rectangle at all.
    bool Release(QPoint p);
    // Abandons the gesture and restores the rectangle it started from.
    void Cancel();

    Gesture CurrentGesture() const { return m_gesture; }
    // The rectangle being dragged (normalised), or m_rect when no gesture runs.
    QRect CurrentRect() const;

    // Swaps inside and outside handles.
    void ToggleResizeStyle();

    // Outline and handles of CurrentRect(); nothing for an empty rectangle.
    void Draw(QPainter& painter) const;

    // Handle square of a given hit code under the current style (HitTopLeft..HitLeft).
    QRect HandleRect(Hit handle) const;

private:
    QRect HandleRectOf(const QRect& r, Hit handle) const;
    // HIT_LEFT when r is large enough for the mid-edge handles, otherwise HIT_BOTTOM_LEFT.
    int LastShownHandle(const QRect& r) const;

    Gesture m_gesture = Gesture::None;
    Hit m_grab = HIT_NOTHING;
    QPoint m_anchor;  // press position
    QRect m_start;    // m_rect when the gesture began
    QRect m_dragged;  // rectangle under construction, not normalised
};

}  // namespace lab
