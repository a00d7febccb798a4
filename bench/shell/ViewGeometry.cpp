#include "bench/shell/ViewGeometry.h"

#include <algorithm>
#include <cmath>

namespace vex {

namespace {

int16_t TruncToInt16(float v) {
    if (std::isnan(v)) return 0;
    const float t = std::trunc(v);
    return static_cast<int16_t>(std::clamp(t, -32768.0f, 32767.0f));
}

}  // namespace

float ViewScale(const lab::DrawingState& s, int clientWidth, int clientHeight) {
    const float kx = static_cast<float>(clientWidth) / (s.m_xMax - s.m_xMin);
    const float ky = static_cast<float>(clientHeight) / (s.m_yMax - s.m_yMin);
    return std::min(kx, ky);
}

PointF PixelToLogical(const lab::DrawingState& s, int clientWidth, int clientHeight, float px,
                      float py) {
    const float k = ViewScale(s, clientWidth, clientHeight);
    return {px / k + s.m_xMin, s.m_yMax - py / k};
}

PointF LogicalToData(const lab::DrawingState& s, PointF l) {
    return {(l.x / s.m_scaleX + s.m_originX) * s.m_unitX,
            (l.y / s.m_scaleY + s.m_originY) * s.m_unitY};
}

PointF DataToRaw(const lab::DrawingState& s, PointF d) {
    return {d.x / s.m_unitX, d.y / s.m_unitY};
}

PointF RawToData(const lab::DrawingState& s, PointF r) {
    return {r.x * s.m_unitX, r.y * s.m_unitY};
}

PointF DataToLogical(const lab::DrawingState& s, PointF d) {
    return {(d.x / s.m_unitX - s.m_originX) * s.m_scaleX,
            (d.y / s.m_unitY - s.m_originY) * s.m_scaleY};
}

PixelPoint LogicalToPixel(const lab::DrawingState& s, int clientWidth, int clientHeight, PointF l) {
    const float k = ViewScale(s, clientWidth, clientHeight);
    return {TruncToInt16(k * (l.x - s.m_xMin)), TruncToInt16(k * (s.m_yMax - l.y))};
}

QRect MarkPixelRect(PixelPoint p) {
    return QRect(p.x - 45, p.y - 25, 90, 37);
}

QRect PickPixelRect(QPoint c) {
    return QRect(c.x() - 50, c.y() - 50, 100, 100);
}

RawWindow WindowFromCorners(PointF a, PointF b) {
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

}  // namespace vex
