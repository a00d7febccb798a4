#include "shared/ui/framework/RectTracker.h"

#include <QPainter>

#include <algorithm>

namespace lab {

namespace {

// Corners taken as they are (left/top may exceed right/bottom) become a rectangle whose
// top-left corner is the smaller coordinate on each axis.
QRect Normalised(const QRect& r) {
    return QRect(QPoint(std::min(r.left(), r.right()), std::min(r.top(), r.bottom())),
                 QPoint(std::max(r.left(), r.right()), std::max(r.top(), r.bottom())));
}

bool HasArea(const QRect& r) {
    return r.right() > r.left() && r.bottom() > r.top();
}

}  // namespace

bool RectTracker::MidHandlesShown(const QRect& r) const {
    return r.width() > 3 * m_handleSize && r.height() > 3 * m_handleSize;
}

QRect RectTracker::HandleRectOf(const QRect& r, Hit handle) const {
    const int h = m_handleSize;
    const bool outside = (m_style & RESIZE_OUTSIDE) != 0;
    // Near edge for "inside", just beyond the edge for "outside".
    const int left = outside ? r.left() - h : r.left();
    const int right = outside ? r.right() + 1 : r.right() - h + 1;
    const int top = outside ? r.top() - h : r.top();
    const int bottom = outside ? r.bottom() + 1 : r.bottom() - h + 1;
    const int midX = (r.left() + r.right()) / 2 - h / 2;
    const int midY = (r.top() + r.bottom()) / 2 - h / 2;
    switch (handle) {
        case HIT_TOP_LEFT:
            return QRect(left, top, h, h);
        case HIT_TOP_RIGHT:
            return QRect(right, top, h, h);
        case HIT_BOTTOM_RIGHT:
            return QRect(right, bottom, h, h);
        case HIT_BOTTOM_LEFT:
            return QRect(left, bottom, h, h);
        case HIT_TOP:
            return QRect(midX, top, h, h);
        case HIT_RIGHT:
            return QRect(right, midY, h, h);
        case HIT_BOTTOM:
            return QRect(midX, bottom, h, h);
        case HIT_LEFT:
            return QRect(left, midY, h, h);
        default:
            return QRect();
    }
}

QRect RectTracker::HandleRect(Hit handle) const {
    return HandleRectOf(CurrentRect(), handle);
}

RectTracker::Hit RectTracker::HitTest(QPoint p) const {
    if (!HasArea(m_rect)) return HIT_NOTHING;
    const int last = MidHandlesShown(m_rect) ? HIT_LEFT : HIT_BOTTOM_LEFT;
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
    m_dragged = QRect(p, p);
    return m_gesture;
}

void RectTracker::Move(QPoint p) {
    if (m_gesture == Gesture::RubberBand) {
        m_dragged = QRect(m_anchor, p);
        return;
    }
    if (m_gesture != Gesture::Adjust) return;
    const QPoint d = p - m_anchor;
    QRect r = m_start;
    switch (m_grab) {
        case HIT_MIDDLE:
            r.translate(d);
            break;
        case HIT_TOP_LEFT:
            r.setTopLeft(r.topLeft() + d);
            break;
        case HIT_TOP_RIGHT:
            r.setTopRight(r.topRight() + d);
            break;
        case HIT_BOTTOM_RIGHT:
            r.setBottomRight(r.bottomRight() + d);
            break;
        case HIT_BOTTOM_LEFT:
            r.setBottomLeft(r.bottomLeft() + d);
            break;
        case HIT_TOP:
            r.setTop(r.top() + d.y());
            break;
        case HIT_RIGHT:
            r.setRight(r.right() + d.x());
            break;
        case HIT_BOTTOM:
            r.setBottom(r.bottom() + d.y());
            break;
        case HIT_LEFT:
            r.setLeft(r.left() + d.x());
            break;
        case HIT_NOTHING:
            break;
    }
    m_dragged = r;
}

bool RectTracker::Release(QPoint p) {
    const Gesture g = m_gesture;
    if (g == Gesture::None) return false;
    Move(p);
    m_gesture = Gesture::None;
    const QRect r = Normalised(m_dragged);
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
    m_style ^= RESIZE_INSIDE | RESIZE_OUTSIDE;
}

void RectTracker::Draw(QPainter& painter) const {
    const QRect r = CurrentRect();
    if (!HasArea(r)) return;
    painter.save();
    QPen pen(Qt::black, 0, (m_style & SOLID_LINE) ? Qt::SolidLine : Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline through the corner pixels themselves.
    painter.drawRect(QRect(r.topLeft(), r.size() - QSize(1, 1)));
    const int last = MidHandlesShown(r) ? HIT_LEFT : HIT_BOTTOM_LEFT;
    for (int h = HIT_TOP_LEFT; h <= last; ++h)
        painter.fillRect(HandleRectOf(r, static_cast<Hit>(h)), Qt::black);
    painter.restore();
}

}  // namespace lab
