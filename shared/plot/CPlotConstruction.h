#pragma once

#include "shared/plot/CPlot.h"
#include "shared/plot/DrawContext.h"
#include "shared/plot/PageMap.h"
#include "shared/plot/Rgb.h"

namespace lab {

// Lines drawn over a finished graph to show how a result was read off it: fitted lines, a
// threshold mark, half-intensity angles. They go through the plot's page map and its own
// primitives, so the screen, the printer and a rendered file all show them, and they stay
// inside the frame inset as the fits do.

inline constexpr Rgb CONSTRUCTION_COLOUR{255, 128, 0};
inline constexpr Rgb HALF_LEVEL_COLOUR{200, 0, 200};

// The segment between two raw table points, clipped to the inset frame.
void DrawConstructionSegment(CPlot& plot, DrawContext& dc, Rgb colour, PlotPoint from,
                             PlotPoint to);

// The line y = slope x + intercept (raw units) from x = xFrom to x = xTo, clipped.
void DrawConstructionLine(CPlot& plot, DrawContext& dc, Rgb colour, double slope, double intercept,
                          double xFrom, double xTo);

// A vertical mark across the inset frame at raw abscissa x.
void DrawConstructionMark(CPlot& plot, DrawContext& dc, Rgb colour, double x);

// A radius of the polar diagram from its centre to intensity `radius` at `angle` (raw units),
// the angle projected as the diagram's curves are.
void DrawPolarRadius(CPlot& plot, DrawContext& dc, Rgb colour, double angle, double radius,
                     float radiansPerUnit);

}  // namespace lab
