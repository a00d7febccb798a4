#include <algorithm>
#include <cmath>

#include "shared/plot/AxisSteps.h"
#include "shared/plot/DataSpan.h"
#include "shared/plot/PlotLayout.h"
#include "shared/plot/PowersOfTen.h"
#include "shared/plot/TickLabels.h"

namespace lab {
namespace {

// Radius labels along one axis: v = first, first + step, ... with pos = first x spacing, ...
// (positions and values walked separately) while inside the limits; the negative run shows
// absolute values, so radii read positive on both sides.
AxisTicks RadiusTicks(const PolarLayout& l, float origin, float lowLimit, float highLimit,
                      bool fromCrossing, bool upwards) {
    TickWalk walk;
    if (upwards) {
        float v = fromCrossing ? 0.0f : l.step;
        for (float pos = fromCrossing ? 0.0f : l.spacing; pos <= highLimit;
             pos += l.spacing, v += l.step)
            walk.Up(pos, (origin + v) * l.unit);
    }
    float v = -l.step;
    for (float pos = -l.spacing; pos >= lowLimit; pos -= l.spacing, v -= l.step)
        walk.Down(pos, std::fabs((origin + v) * l.unit));
    return walk.Labelled();
}

// Everything that follows from the extent, the two axis scales, the common scale and the
// step: multiplier, crossing, frame, the shrink, axis box, circles and radius labels.
void PlaceDiagram(PolarLayout& l, const DataExtent& e, float width, float height, float sx,
                  float sy, float scale) {
    // One multiplier for both axes, from the y extent, a decade lower.
    const float unitY = AxisMultiplier(std::fabs(e.yLo) <= std::fabs(e.yHi) ? e.yHi : e.yLo);
    l.unit = static_cast<float>(unitY * 0.1);

    l.originX = AxisOrigin(e.xLo, e.xHi, l.step);
    l.originY = AxisOrigin(e.yLo, e.yHi, l.step);

    // Frame, placed with each axis's own scale.
    if (l.originX != 0) {
        l.frame.xMin = -30;
        l.frame.xMax = width - 30;
    } else {
        l.frame.xMin = e.xLo * sx - 15;
        l.frame.xMax = e.xHi * sx + 15;
    }
    if (l.originY != 0) {
        l.frame.yMin = -30;
        l.frame.yMax = height - 30;
    } else {
        l.frame.yMin = e.yLo * sy - 15;
        l.frame.yMax = e.yHi * sy + 15;
    }

    scale = static_cast<float>(scale * 0.85);
    l.scale = scale;
    l.spacing = l.step * scale;

    // Axis box on the frame edges themselves.
    const PageFrame& f = l.frame;
    l.box.right = BoxEnd(l.spacing, l.step, f.xMax, scale, true);
    l.box.left = BoxEnd(l.spacing, l.step, f.xMin, scale, false);
    l.box.top = BoxEnd(l.spacing, l.step, f.yMax, scale, true);
    l.box.bottom = BoxEnd(l.spacing, l.step, f.yMin, scale, false);

    // Circles around the polar centre, one per step and one at intensity 50.
    l.centreX = -l.originX * scale;
    l.centreY = -l.originY * scale;
    // The limit adds the frame size to the centre's distance from the crossing, both in mm.
    const float rMax = std::max((f.xMax - f.xMin) + std::fabs(l.centreX),
                                (f.yMax - f.yMin) + std::fabs(l.centreY)) +
                       20;
    // A circle farther out than every corner of the box leaves nothing inside it.
    const AxisBox& b = l.box;
    const double reach =
        std::hypot(std::max(std::fabs(b.left - l.centreX), std::fabs(b.right - l.centreX)),
                   std::max(std::fabs(b.bottom - l.centreY), std::fabs(b.top - l.centreY)));
    for (float r = l.spacing; r <= rMax && r <= reach + l.spacing; r += l.spacing)
        l.radii.push_back(r);
    l.radii.push_back(50 * scale);

    l.scaleX = l.scaleY = scale;
    l.unitX = l.unitY = l.unit;

    l.xLabelled = l.originX == 0;
    l.yLabelled = l.originY == 0;
    if (l.xLabelled) l.xTicks = RadiusTicks(l, l.originX, f.xMin + 5, f.xMax - 5, false, true);
    if (l.yLabelled)
        l.yTicks = RadiusTicks(l, l.originY, f.yMin + 5, f.yMax - 5, true, f.yMax - 5 >= 0);
}

}  // namespace

PolarLayout ComputePolarLayout(DataExtent e, float width, float height,
                               const LabelWidth& labelWidth) {
    PolarLayout l;
    // One scale: the data span gets the frame less 30 mm.
    OpenFlatSpan(e.yLo, e.yHi);
    OpenFlatSpan(e.xLo, e.xHi);
    const float sx = (width - 30) / (e.xHi - e.xLo);
    const float sy = (height - 30) / (e.yHi - e.yLo);
    const float scale = std::min(sx, sy);

    l.step = ReduceStep(static_cast<float>(40 * FirstDoublePowerAbove(scale)), e.xHi - e.xLo, true);
    PlaceDiagram(l, e, width, height, sx, sy, scale);
    // Radius labels that would run into each other on the x axis get a step twice as long.
    for (int round = 0;
         round < MAX_DOUBLINGS && labelWidth && l.xLabelled && LabelsCrowd(l.xTicks, labelWidth);
         ++round) {
        PolarLayout wider;
        wider.step = static_cast<float>(l.step * 2);
        PlaceDiagram(wider, e, width, height, sx, sy, scale);
        l = wider;
    }
    return l;
}

}  // namespace lab
