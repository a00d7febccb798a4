#include <algorithm>
#include <cmath>
#include <utility>

#include "shared/plot/AxisSteps.h"
#include "shared/plot/DataSpan.h"
#include "shared/plot/PlotLayout.h"
#include "shared/plot/PowersOfTen.h"
#include "shared/plot/TickLabels.h"

namespace lab {
namespace {

// Labelled ticks at v = step, 2 step, ... (from 0 when the crossing is labelled) while the
// page position scale x v stays inside the limits, then towards negative values.
AxisTicks CartesianTicks(float step, float scale, float origin, float unit, float lowLimit,
                         float highLimit, bool labelCrossing, bool upwards) {
    TickWalk walk;
    if (upwards)
        for (float v = labelCrossing ? 0.0f : step; scale * v <= highLimit; v += step)
            walk.Up(scale * v, (origin + v) * unit);
    for (float v = -step; scale * v >= lowLimit; v -= step)
        walk.Down(scale * v, (origin + v) * unit);
    return walk.Labelled();
}

// Everything that follows from the data extent, the unshrunk scales and the steps: multipliers,
// crossing, frame, the shrink, the axis box and the ticks.
void PlaceAxes(CartesianLayout& l, const DataExtent& e, const CartesianOptions& options) {
    // Multipliers from the value of larger magnitude.
    l.unitX = AxisMultiplier(std::fabs(e.xLo) <= std::fabs(e.xHi) ? e.xHi : e.xLo);
    l.unitY = AxisMultiplier(std::fabs(e.yLo) <= std::fabs(e.yHi) ? e.yHi : e.yLo);

    l.originX = AxisOrigin(e.xLo, e.xHi, l.stepX);
    l.originY = AxisOrigin(e.yLo, e.yHi, l.stepY);

    // Frame around the crossing, which sits at page (0, 0), with the unshrunk scales.
    l.frame.xMin = l.originX != 0 ? -40.0f : l.scaleX * e.xLo - 40;
    l.frame.xMax = l.frame.xMin + options.width;
    l.frame.yMin = l.originY != 0 ? -30.0f : l.scaleY * e.yLo - 30;
    l.frame.yMax = l.frame.yMin + options.height;

    l.scaleX = static_cast<float>(l.scaleX * 0.95);
    l.scaleY = static_cast<float>(l.scaleY * 0.95);

    // Axis box on the outermost ticks at least 5 mm inside the frame.
    const float a = l.scaleX * l.stepX;
    const float b = l.scaleY * l.stepY;
    const PageFrame& f = l.frame;
    l.box.right = BoxEnd(a, l.stepX, f.xMax - 5, l.scaleX, true);
    l.box.left = BoxEnd(a, l.stepX, f.xMin + 5, l.scaleX, false);
    l.box.top = BoxEnd(b, l.stepY, f.yMax - 5, l.scaleY, true);
    l.box.bottom = BoxEnd(b, l.stepY, f.yMin + 5, l.scaleY, false);

    l.xTicks =
        CartesianTicks(l.stepX, l.scaleX, l.originX, l.unitX, f.xMin + 5, f.xMax - 5, false, true);
    l.yTicks = CartesianTicks(l.stepY, l.scaleY, l.originY, l.unitY, f.yMin + 5, f.yMax - 5, true,
                              f.yMax - 5 >= 0);
}

}  // namespace

CartesianLayout ComputeCartesianLayout(DataExtent e, const CartesianOptions& options) {
    CartesianLayout l;
    // The data span gets the frame less 70 mm.
    OpenFlatSpan(e.yLo, e.yHi);
    OpenFlatSpan(e.xLo, e.xHi);
    l.scaleX = (options.width - 70) / (e.xHi - e.xLo);
    l.scaleY = (options.height - 70) / (e.yHi - e.yLo);
    if (options.equalScales) {
        if (l.scaleX < l.scaleY)
            l.scaleY = l.scaleX;
        else
            l.scaleX = l.scaleY;
    }

    // Tick steps: the first power of ten longer than 1 mm on the page, times 5 on x, 10 on y.
    if (options.doubleStepCandidates) {
        l.stepX = static_cast<float>(5 * FirstDoublePowerAbove(l.scaleX));
        l.stepY = static_cast<float>(10 * FirstDoublePowerAbove(l.scaleY));
    } else {
        l.stepX = 5 * FirstFloatPowerAbove(l.scaleX);
        l.stepY = 10 * FirstFloatPowerAbove(l.scaleY);
    }
    l.stepX = ReduceStep(l.stepX, e.xHi - e.xLo, true);
    l.stepY = ReduceStep(l.stepY, e.yHi - e.yLo, false);

    const float scaleX = l.scaleX, scaleY = l.scaleY;
    PlaceAxes(l, e, options);
    // Labels that would still run into each other get a step twice as long, until they part;
    // each doubling halves their number, so few rounds are ever needed.
    for (int round = 0;
         round < MAX_DOUBLINGS && options.labelWidth && LabelsCrowd(l.xTicks, options.labelWidth);
         ++round) {
        l.scaleX = scaleX;
        l.scaleY = scaleY;
        l.stepX = static_cast<float>(l.stepX * 2);
        PlaceAxes(l, e, options);
    }
    return l;
}

}  // namespace lab
