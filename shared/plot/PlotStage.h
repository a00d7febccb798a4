#pragma once

#include <algorithm>

namespace lab {

// Extent on the page (millimetres) of what a pass would draw.
struct PageBounds {
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;

    bool Empty() const { return xMin > xMax; }
    void Add(float x, float y) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
};

// Which part of a graph one engine pass draws. A live view keeps its last drawing: the page
// (frames, grid, texts) and, over it, the curves and what is drawn after them (marks, fits).
// A new point then only needs the curves part again, clipped to the new segments.
enum class PlotPart { Whole, Page, Curves };

struct PlotStage {
    PlotPart part = PlotPart::Whole;
    // With bounds set the curves are not drawn: the page extent of the segments that start or
    // end at row `measuredRow` is gathered into it instead.
    int measuredRow = -1;
    PageBounds* bounds = nullptr;

    // Whether marks and fits, drawn after the curves, belong to this pass.
    bool DrawsOverlays() const { return part != PlotPart::Page && !bounds; }
};

}  // namespace lab
