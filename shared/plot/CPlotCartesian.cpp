/*
 * Draws the cartesian graph from either the four slots of a bench graph or the ten curve slots,
 * both first brought to one slot form. The points inside the window give the extent, the extent
 * gives the layout, and the layout sets the page mapping that the curves then use. The curves can
 * be drawn apart from the page; each pass computes the layout again, so the two line up as long as
 * data, window, style and surface stay the same.
 */
#include <cmath>

#include "shared/core/CrtFormat.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/DataSpan.h"
#include "shared/plot/PlotResources.h"

namespace lab {
namespace {

constexpr int BENCH_SLOTS = 4;

}  // namespace

int16_t CPlot::DrawCartesian(int16_t graph, const std::string& title) {
    Slot slots[BENCH_SLOTS];
    if (!BenchSlots(graph, slots)) return 1;
    return DrawCartesianSlots(slots, BENCH_SLOTS, graph, title);
}

bool CPlot::HasCartesianPoints(int16_t graph) const {
    Slot slots[BENCH_SLOTS];
    DataExtent extent;
    return BenchSlots(graph, slots) && GatherCartesian(slots, BENCH_SLOTS, graph, extent);
}

bool CPlot::BenchSlots(int16_t graph, Slot* slots) const {
    const BenchGraphSource* graphs = m_doc.Graphs();
    if (!graphs) return false;
    for (int k = 0; k < BENCH_SLOTS; ++k) {
        const int x = graphs->XColumn(graph, k);
        const int y = graphs->YColumn(graph, k);
        // A column the document lacks becomes -1, and both the gathering and the curves skip such
        // a slot.
        slots[k].xColumn = ColumnUsable(x) ? x : -1;
        slots[k].yColumn = ColumnUsable(y) ? y : -1;
        slots[k].xName = graphs->XName(graph, k);
        slots[k].yName = graphs->YName(graph, k);
    }
    return true;
}

int16_t CPlot::DrawCartesian() {
    Slot slots[SLOTS];
    PatternSlots(slots);
    return DrawCartesianSlots(slots, SLOTS, -1, m_title);
}

void CPlot::PatternSlots(Slot slots[SLOTS]) const {
    for (int k = 0; k < SLOTS; ++k) {
        slots[k].xColumn = ColumnUsable(m_xColumn[k]) ? m_xColumn[k] : -1;
        slots[k].yColumn = ColumnUsable(m_yColumn[k]) ? m_yColumn[k] : -1;
        slots[k].xName = m_xLabel[k];
        slots[k].yName = m_yLabel[k];
    }
}

std::string CPlot::AxisName(int slot, const std::string& name, float unit,
                            bool bareWhenUnity) const {
    if (bareWhenUnity && 0.9999 < m_map.unitX && m_map.unitX < 1.0001) return name;
    // The multiplier shown is the reciprocal of the unit: 1000 gives 0.001.
    const float reciprocal = 1 / unit;
    if (m_style.numberedAxisNames)
        return CrtFormat("(%d) %s*%5.0e", slot, name.c_str(), reciprocal);
    return CrtFormat("%s*%5.0e", name.c_str(), reciprocal);
}

// Points are counted per slot because a curve needs two: one point in each of two slots gives
// false. A slot with a single point still widens the extent.
bool CPlot::GatherCartesian(const Slot* slots, int count, int graph, DataExtent& extent) const {
    int kept[SLOTS] = {};
    const int rows = Rows();
    for (int p = 0; p < rows; ++p) {
        for (int k = 0; k < count; ++k) {
            if (slots[k].xColumn < 0 || slots[k].yColumn < 0) continue;
            if (FlagOf(graph, k, p) & PF_HIDDEN) continue;
            const float x = Cell(p, slots[k].xColumn);
            const float y = Cell(p, slots[k].yColumn);
            if (!InsideWindow(x, y)) continue;
            ExtendSpan(x, extent.xLo, extent.xHi);
            ExtendSpan(y, extent.yLo, extent.yHi);
            ++kept[k];
        }
    }
    bool any = false;
    for (int k = 0; k < count; ++k) any = any || kept[k] >= 2;
    return any;
}

int16_t CPlot::DrawCartesianSlots(const Slot* slots, int count, int graph,
                                  const std::string& title) {
    // Extent of the points inside the window.
    DataExtent extent;
    // Must come before any call on the device, since a return of 1 promises that nothing was
    // selected or changed.
    if (!GatherCartesian(slots, count, graph, extent)) return 1;

    CartesianOptions options;
    options.width = m_map.frame.xMax - m_map.frame.xMin;
    options.height = m_map.frame.yMax - m_map.frame.yMin;
    options.equalScales = m_style.equalScalesFlag && (FlagOf(0, 0, 0) & PF_EQUALSCALES);
    options.doubleStepCandidates = m_style.doubleStepCandidates;
    options.labelWidth = LabelWidthOnPage();
    const CartesianLayout layout = ComputeCartesianLayout(extent, options);
    const AxisBox& box = layout.box;
    UseGeometry(layout);
    if (m_stage.part == PlotPart::Curves) {
        DrawCartesianCurves(slots, count, graph);
        return 0;
    }

    PlotResources res(m_dc);
    const PageObjects objects = CreatePageObjects(res);
    DrawFrames(res, objects, box, m_style.filledFrames);
    DrawOwnerLine();
    DrawFooterDate(m_map.frame.xMax - 1, static_cast<float>(m_map.frame.yMin + 4.5));
    Line(box.left, 0, box.right, 0);
    Line(0, box.bottom, 0, box.top);

    // Grid lines leave a band free for the labels of each axis.
    BeginTickLabels(res, objects);
    DrawTicks(layout.xTicks, true, [&](float pos) {
        Line(pos, box.bottom, pos, -7);
        Line(pos, 0, pos, box.top);
    });
    m_dc.SetTextAlign(ALIGN_RIGHT | ALIGN_TOP);
    DrawTicks(layout.yTicks, false, [&](float pos) {
        // The labels take the 10 mm left of the axis. The piece beyond them is drawn only where it
        // is longer than 5 mm: from -20 to -10 for an edge at -20, nothing for one at -12.
        if (box.left < -15) Line(box.left, pos, -10, pos);
        Line(0, pos, box.right, pos);
    });

    DrawScaleLine(box, CrtFormat("Echx:%7.2e / Echy:%7.2e", m_map.scaleX, m_map.scaleY));
    DrawNamesAndTitle(res, slots, count, box, false, title);
    // Last, so that the curves lie over the grid.
    if (m_stage.part == PlotPart::Whole) DrawCartesianCurves(slots, count, graph);
    return 0;
}

void CPlot::DrawCartesianCurves(const Slot* slots, int count, int graph) {
    PlotResources res(m_dc);
    const int width = static_cast<int>(m_unitsPerMm * 0.48);
    DrawObject pens[SLOTS];
    // Must be from 1 to SLOTS, as it fills the pens array and divides the slot number below. With
    // 3 colours, slot 3 takes pen 0 again.
    const int colours = graph >= 0 ? m_style.colourCount : count;
    for (int k = 0; k < colours; ++k) pens[k] = res.Pen({width, m_style.SlotColour(k)});
    // Without a bench graph the flags are 0, so these two pens are not needed.
    const DrawObject greyPen = graph >= 0 ? res.Pen({width, RGB_SELECTED}) : 0;
    const DrawObject blackPen = graph >= 0 ? res.Pen({width, RGB_BLACK}) : 0;
    DrawObject current = 0;

    const float left = m_map.frame.xMin + 5, right = m_map.frame.xMax - 5,
                bottom = m_map.frame.yMin + 5, top = m_map.frame.yMax - 5;
    const auto inside = [&](float X, float Y) {
        return left < X && X < right && bottom < Y && Y < top;
    };
    const int rows = Rows();
    for (int k = 0; k < count; ++k) {
        if (slots[k].xColumn < 0 || slots[k].yColumn < 0) continue;
        // Segment p joins rows p - 1 and p and takes its flag from row p. Hiding row 5 removes the
        // segment from 4 to 5, while the one from 5 to 6 depends on row 6.
        for (int p = 1; p < rows; ++p) {
            const float x0 = Cell(p - 1, slots[k].xColumn), y0 = Cell(p - 1, slots[k].yColumn);
            const float x1 = Cell(p, slots[k].xColumn), y1 = Cell(p, slots[k].yColumn);
            const uint8_t flag = FlagOf(graph, k, p);
            if (flag & PF_HIDDEN) continue;
            if (!(m_winXMin < x0 && m_winYMin < y0 && x1 < m_winXMax && y1 < m_winYMax)) continue;
            DrawObject pen = pens[k % colours];
            // Selection wins over black, and black over the slot colour.
            if (flag & PF_SELECTED)
                pen = greyPen;
            else if (flag & PF_BLACK)
                pen = blackPen;
            if (pen != current) {
                res.Select(pen);
                current = pen;
            }
            const float pageX0 = m_map.PageX(x0), pageY0 = m_map.PageY(y0);
            const float pageX1 = m_map.PageX(x1), pageY1 = m_map.PageY(y1);
            // A segment with an end outside the inset frame is dropped whole, not cut at the edge.
            if (!inside(pageX0, pageY0) || !inside(pageX1, pageY1)) continue;
            if (MeasuredSegment(p, pageX0, pageY0, pageX1, pageY1, flag & PF_BARS)) continue;
            if (flag & PF_BARS) {
                // Both ends get a bar 2 mm wide from the x axis to their height. Drawing the start
                // as well gives row 0 its bar, since the loop begins at row 1; a row between two
                // drawn bar segments gets its bar twice.
                for (const auto& [X, Y] : {std::pair{pageX0, pageY0}, std::pair{pageX1, pageY1}}) {
                    Line(X - 1, 0, X + 1, 0);
                    LineTo(X + 1, Y);
                    LineTo(X - 1, Y);
                    LineTo(X - 1, 0);
                }
            } else {
                Line(pageX0, pageY0, pageX1, pageY1);
            }
        }
    }
}

}  // namespace lab
