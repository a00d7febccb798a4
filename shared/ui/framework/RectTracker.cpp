/*
 * Follows one mouse gesture at a time over a rectangle. Press or PressNew records the anchor and
 * the starting rectangle, Move rebuilds the dragged one from them, and Release or Cancel ends the
 * gesture. Until then m_rect keeps its old value, and drawing uses the dragged rectangle instead.
 * Hit testing, dragging and handle placement share one edge table indexed by hit code, so the
 * order of the codes and of the table must match.
 */
#include "shared/ui/framework/RectTracker.h"

#include <QPainter>

#include <algorithm>

namespace lab {

namespace {

// Corners taken as they are (left/top may exceed right/bottom) become a rectangle whose
// top-left corner is the smaller coordinate on each axis.
QRect Normalised(const QRect& r) {
    // A drag from (9, 2) to (3, 8) gives left 3, right 9, top 2, bottom 8.
    return QRect(QPoint(std::min(r.left(), r.right()), std::min(r.top(), r.bottom())),
                 QPoint(std::max(r.left(), r.right()), std::max(r.top(), r.bottom())));
}

// QRect's right and bottom are inclusive, so a click, where both corners are the same pixel, has
// width 1 but no area here.
bool HasArea(const QRect& r) {
    return r.right() > r.left() && r.bottom() > r.top();
}

enum Edge { EDGE_LEFT = 1, EDGE_TOP = 2, EDGE_RIGHT = 4, EDGE_BOTTOM = 8 };

// The edges each grab moves, in Hit order from HIT_TOP_LEFT to HIT_MIDDLE. A handle sits on the
// edges it moves and halfway along an edge it leaves alone.
constexpr int GRAB_EDGES[] = {
    EDGE_LEFT | EDGE_TOP,
    EDGE_RIGHT | EDGE_TOP,
    EDGE_RIGHT | EDGE_BOTTOM,
    EDGE_LEFT | EDGE_BOTTOM,
    EDGE_TOP,
    EDGE_RIGHT,
    EDGE_BOTTOM,
    EDGE_LEFT,
    EDGE_LEFT | EDGE_TOP | EDGE_RIGHT | EDGE_BOTTOM,
};

}  // namespace

int RectTracker::LastShownHandle(const QRect& r) const {
    // With 5-pixel handles both sides must be at least 16 pixels. The result serves as a loop
    // bound, which works because the corner codes come before the mid-edge ones.
    const bool midHandles = r.width() > 3 * m_handleSize && r.height() > 3 * m_handleSize;
    return midHandles ? HIT_LEFT : HIT_BOTTOM_LEFT;
}

QRect RectTracker::HandleRectOf(const QRect& r, Hit handle) const {
    const int h = m_handleSize;
    const bool outside = (m_style & RESIZE_OUTSIDE) != 0;
    // Near edge for "inside", just beyond the edge for "outside".
    const int left = outside ? r.left() - h : r.left();
    // right() is the last pixel inside. For right 99 and size 5, an inside handle covers 95 to 99
    // and an outside one 100 to 104.
    const int right = outside ? r.right() + 1 : r.right() - h + 1;
    const int top = outside ? r.top() - h : r.top();
    const int bottom = outside ? r.bottom() + 1 : r.bottom() - h + 1;
    const int midX = (r.left() + r.right()) / 2 - h / 2;
    const int midY = (r.top() + r.bottom()) / 2 - h / 2;
    // Guards the table lookup below; HIT_MIDDLE has a table entry but no handle square.
    if (handle < HIT_TOP_LEFT || handle > HIT_LEFT) return QRect();
    const int edges = GRAB_EDGES[handle];
    const int x = (edges & EDGE_LEFT) ? left : (edges & EDGE_RIGHT) ? right : midX;
    const int y = (edges & EDGE_TOP) ? top : (edges & EDGE_BOTTOM) ? bottom : midY;
    return QRect(x, y, h, h);
}

QRect RectTracker::HandleRect(Hit handle) const {
    return HandleRectOf(CurrentRect(), handle);
}

RectTracker::Hit RectTracker::HitTest(QPoint p) const {
    if (!HasArea(m_rect)) return HIT_NOTHING;
    const int last = LastShownHandle(m_rect);
    // Handles are tried before the interior because inside handles overlap it, and corners come
    // first where squares overlap.
    for (int h = HIT_TOP_LEFT; h <= last; ++h) {
        if (HandleRectOf(m_rect, static_cast<Hit>(h)).contains(p)) return static_cast<Hit>(h);
    }
    return m_rect.contains(p) ? HIT_MIDDLE : HIT_NOTHING;
}

RectTracker::Gesture RectTracker::Press(QPoint p) {
    const Hit grab = HitTest(p);
    if (grab == HIT_NOTHING) return PressNew(p);
    m_anchor = p;
    m_start = m_rect;
    m_grab = grab;
    m_gesture = Gesture::Adjust;
    m_dragged = m_rect;
    return m_gesture;
}

RectTracker::Gesture RectTracker::PressNew(QPoint p) {
    m_anchor = p;
    m_start = m_rect;
    m_grab = HIT_NOTHING;
    m_gesture = Gesture::RubberBand;
    // Starts as a single pixel, which has no area until the pointer moves.
    m_dragged = QRect(p, p);
    return m_gesture;
}

void RectTracker::Move(QPoint p) {
    if (m_gesture == Gesture::RubberBand) {
        m_dragged = QRect(m_anchor, p);
        return;
    }
    if (m_gesture != Gesture::Adjust) return;
    // The offset is always taken from the press position and applied to the starting rectangle, so
    // moves do not add up: x going 10, 15, 12 shifts by 2.
    const QPoint d = p - m_anchor;
    QRect r = m_start;
    if (m_grab == HIT_NOTHING) return;
    const int edges = GRAB_EDGES[m_grab];
    if (edges & EDGE_LEFT) r.setLeft(r.left() + d.x());
    if (edges & EDGE_TOP) r.setTop(r.top() + d.y());
    if (edges & EDGE_RIGHT) r.setRight(r.right() + d.x());
    if (edges & EDGE_BOTTOM) r.setBottom(r.bottom() + d.y());
    m_dragged = r;
}

bool RectTracker::Release(QPoint p) {
    const Gesture g = m_gesture;
    if (g == Gesture::None) return false;
    // Must come before the gesture is cleared, since Move does nothing without one.
    Move(p);
    m_gesture = Gesture::None;
    const QRect r = Normalised(m_dragged);
    // Only a new rubber band is dropped for lack of area; an adjusted rectangle is stored even
    // when flattened.
    if (g == Gesture::RubberBand && !HasArea(r)) {
        m_rect = QRect();
        return false;
    }
    m_rect = r;
    return g == Gesture::RubberBand || m_rect != m_start;
}

void RectTracker::Cancel() {
    if (m_gesture == Gesture::None) return;
    m_gesture = Gesture::None;
    m_rect = m_start;
}

QRect RectTracker::CurrentRect() const {
    return m_gesture == Gesture::None ? m_rect : Normalised(m_dragged);
}

void RectTracker::ToggleResizeStyle() {
    // Flipping both bits swaps the styles as long as exactly one of them is set.
    m_style ^= RESIZE_INSIDE | RESIZE_OUTSIDE;
}

void RectTracker::Draw(QPainter& painter) const {
    const QRect r = CurrentRect();
    if (!HasArea(r)) return;
    painter.save();
    // Width 0 is a cosmetic pen, one pixel wide whatever the painter's scale.
    QPen pen(Qt::black, 0, (m_style & SOLID_LINE) ? Qt::SolidLine : Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline through the corner pixels themselves.
    painter.drawRect(QRect(r.topLeft(), r.size() - QSize(1, 1)));
    const int last = LastShownHandle(r);
    for (int h = HIT_TOP_LEFT; h <= last; ++h)
        painter.fillRect(HandleRectOf(r, static_cast<Hit>(h)), Qt::black);
    painter.restore();
}

}  // namespace lab
