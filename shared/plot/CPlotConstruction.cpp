/*
 * Draws straight helper lines over a plotted graph. Each public function turns raw values into
 * page coordinates with the plot's map and hands the two ends to PageSegment. That helper trims
 * them to the frame less its inset and draws what is left with a pen of its own. A segment wholly
 * outside, or with an end that is not finite, draws nothing.
 */
#include "shared/plot/CPlotConstruction.h"

#include <algorithm>
#include <cmath>

#include "shared/plot/PlotResources.h"

namespace lab {
namespace {

// Pen width of a construction line, millimetres.
constexpr float LINE_WIDTH_MM = 0.3f;
// The frame inset the fits keep clear, millimetres.
constexpr float FRAME_INSET_MM = 5.0f;

// Clips the page segment (x0, y0) - (x1, y1) to the inset frame by its parameter range;
// false when nothing of it is inside.
bool ClipToFrame(const PageFrame& frame, double& x0, double& y0, double& x1, double& y1) {
    // NaN fails every comparison below, so without this test it would pass as inside and reach
    // Line.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return false;
    const double left = frame.xMin + FRAME_INSET_MM, right = frame.xMax - FRAME_INSET_MM;
    const double bottom = frame.yMin + FRAME_INSET_MM, top = frame.yMax - FRAME_INSET_MM;
    const double dx = x1 - x0, dy = y1 - y0;
    double t0 = 0.0, t1 = 1.0;
    // Each edge keeps the part of the parameter range on its inner side.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - bottom, top - y0};
    for (int e = 0; e < 4; ++e) {
        // Parallel to this edge, so there is no crossing to divide for: the segment is dropped if
        // it lies outside and left alone otherwise.
        if (p[e] == 0.0) {
            if (q[e] < 0.0) return false;
            continue;
        }
        // With left = 5 and a segment from x = 0 to x = 100, the first edge gives t = -5 / -100 =
        // 0.05, which moves the start to x = 5.
        const double t = q[e] / p[e];
        if (p[e] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double sx = x0, sy = y0;
    x0 = sx + t0 * dx;
    y0 = sy + t0 * dy;
    x1 = sx + t1 * dx;
    y1 = sy + t1 * dy;
    return true;
}

void PageSegment(CPlot& plot, DrawContext& dc, Rgb colour, double x0, double y0, double x1,
                 double y1) {
    if (!ClipToFrame(plot.Map().frame, x0, y0, x1, y1)) return;
    PlotResources res(dc);
    res.Select(res.Pen({plot.ToLogical(LINE_WIDTH_MM), colour}));
    plot.Line(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
              static_cast<float>(y1));
}

}  // namespace

void DrawConstructionSegment(CPlot& plot, DrawContext& dc, Rgb colour, PlotPoint from,
                             PlotPoint to) {
    const PageMap& map = plot.Map();
    PageSegment(plot, dc, colour, map.PageX(static_cast<double>(from.x)),
                map.PageY(static_cast<double>(from.y)), map.PageX(static_cast<double>(to.x)),
                map.PageY(static_cast<double>(to.y)));
}

void DrawConstructionLine(CPlot& plot, DrawContext& dc, Rgb colour, double slope, double intercept,
                          double xFrom, double xTo) {
    const PageMap& map = plot.Map();
    PageSegment(plot, dc, colour, map.PageX(xFrom), map.PageY(slope * xFrom + intercept),
                map.PageX(xTo), map.PageY(slope * xTo + intercept));
}

void DrawConstructionMark(CPlot& plot, DrawContext& dc, Rgb colour, double x) {
    const PageMap& map = plot.Map();
    const double page = map.PageX(x);
    // Both ends share one abscissa, so dx is exactly 0 and a mark beyond the side insets is
    // dropped.
    PageSegment(plot, dc, colour, page, map.frame.yMin, page, map.frame.yMax);
}

void DrawPolarRadius(CPlot& plot, DrawContext& dc, Rgb colour, double angle, double radius,
                     float radiansPerUnit) {
    const PageMap& map = plot.Map();
    // The product is taken in float, as Project does for the curves, so the radius lies at the
    // same angle as a curve point.
    const double a = static_cast<double>(static_cast<float>(angle) * radiansPerUnit);
    PageSegment(plot, dc, colour, map.PageX(0.0), map.PageY(0.0), map.PageX(radius * std::cos(a)),
                map.PageY(radius * std::sin(a)));
}

}  // namespace lab
