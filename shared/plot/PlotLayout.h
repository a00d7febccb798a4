#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/plot/PageMap.h"

namespace lab {

// Extent of the points a graph keeps, in data units.
struct DataExtent {
    float xLo = 1e10f;
    float xHi = -1e10f;
    float yLo = 1e10f;
    float yHi = -1e10f;
};

// Axis box edges on the page, millimetres from the axis crossing.
struct AxisBox {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// A labelled tick: its distance from the axis crossing along the axis (mm) and its text.
struct Tick {
    float pos = 0;
    std::string text;
};

// The ticks of one axis, in drawing order: first the run from the crossing towards positive
// values, then the run towards negative values.
struct AxisTicks {
    std::vector<Tick> ticks;
    int decimals = 2;  // of every label on the axis
};

// Everything a cartesian graph places before a single primitive is drawn: its page mapping
// (scales after the final shrink), tick steps, axis box and ticks.
struct CartesianLayout : PageMap {
    float stepX = 0, stepY = 0;  // tick steps, data units
    AxisBox box;
    AxisTicks xTicks;  // none at the crossing
    AxisTicks yTicks;  // the crossing included
};

// Width on the page (mm) of a tick label as the surface draws it.
using LabelWidth = std::function<float(const std::string&)>;

struct CartesianOptions {
    float width = 0, height = 0;  // frame size, mm
    bool equalScales = false;
    bool doubleStepCandidates = false;
    // Without it labels are not measured and the x step is never doubled for room.
    LabelWidth labelWidth;
};

// Everything a polar diagram places before drawing; one scale, one multiplier and one step for
// both axes, which its page mapping repeats on each axis.
struct PolarLayout : PageMap {
    float scale = 1;    // mm per data unit, after the final shrink
    float step = 0;     // data units
    float spacing = 0;  // step on the page, mm
    float unit = 1;     // multiplier of both axes
    AxisBox box;
    float centreX = 0, centreY = 0;  // polar centre on the page
    std::vector<float> radii;        // circles, mm; the last one is intensity 50
    bool xLabelled = false;          // the centre lies on the page's vertical axis
    bool yLabelled = false;
    AxisTicks xTicks;
    AxisTicks yTicks;
};

// Both take the extent as gathered and open a flat one themselves.
CartesianLayout ComputeCartesianLayout(DataExtent extent, const CartesianOptions& options);
// Where a label width is given, x labels that would run into each other double the step.
PolarLayout ComputePolarLayout(DataExtent extent, float width, float height,
                               const LabelWidth& labelWidth = {});

}  // namespace lab
