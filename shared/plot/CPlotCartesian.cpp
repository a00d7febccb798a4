#include <cmath>

#include "shared/core/CrtFormat.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/DataSpan.h"
#include "shared/plot/PlotResources.h"
#include "shared/plot/PowersOfTen.h"

namespace lab {
namespace {

constexpr int kBenchSlots = 4;

// Repeated additions of a tick spacing while inside the limit; the last value reached, or 0.
float BoxEnd(float spacing, float step, float limit, float scale, bool upwards) {
    float pos = upwards ? spacing : -spacing;
    float v = upwards ? step : -step;
    float last = 0.0f;
    bool any = false;
    while (upwards ? pos <= limit : pos >= limit) {
        last = v;
        any = true;
        pos = upwards ? pos + spacing : pos - spacing;
        v = upwards ? v + step : v - step;
    }
    return any ? last * scale : 0.0f;
}

float ReduceStep(float step, float span, bool doubleWhenMany) {
    const int n = static_cast<int>(span / step);
    if (n <= 2)
        step = static_cast<float>(step * 0.25);
    else if (n <= 5)
        step = static_cast<float>(step * 0.5);
    if (doubleWhenMany && n > 12) step = static_cast<float>(step * 2);
    return step;
}

}  // namespace

int16_t CPlot::DrawCartesian(int16_t graph, const std::string& title) {
    const BenchGraphSource* graphs = m_doc.Graphs();
    if (!graphs) return 1;
    Slot slots[kBenchSlots];
    for (int k = 0; k < kBenchSlots; ++k) {
        const int x = graphs->XColumn(graph, k);
        const int y = graphs->YColumn(graph, k);
        slots[k].xColumn = ColumnUsable(x) ? x : -1;
        slots[k].yColumn = ColumnUsable(y) ? y : -1;
        slots[k].xName = graphs->XName(graph, k);
        slots[k].yName = graphs->YName(graph, k);
    }
    return DrawCartesianSlots(slots, kBenchSlots, graph, title);
}

int16_t CPlot::DrawCartesian() {
    Slot slots[SLOTS];
    for (int k = 0; k < SLOTS; ++k) {
        slots[k].xColumn = ColumnUsable(m_xColumn[k]) ? m_xColumn[k] : -1;
        slots[k].yColumn = ColumnUsable(m_yColumn[k]) ? m_yColumn[k] : -1;
        slots[k].xName = m_xLabel[k];
        slots[k].yName = m_yLabel[k];
    }
    return DrawCartesianSlots(slots, SLOTS, -1, m_title);
}

std::string CPlot::AxisName(int slot, const std::string& name, float unit,
                            bool bareWhenUnity) const {
    if (bareWhenUnity && 0.9999 < m_unitX && m_unitX < 1.0001) return name;
    const float reciprocal = 1 / unit;
    if (m_style.numberedAxisNames)
        return CrtFormat("(%d) %s*%5.0e", slot, name.c_str(), reciprocal);
    return CrtFormat("%s*%5.0e", name.c_str(), reciprocal);
}

int16_t CPlot::DrawCartesianSlots(const Slot* slots, int count, int graph,
                                  const std::string& title) {
    // 1. Extent of the points inside the window.
    float xLo = 1e10f, yLo = 1e10f, xHi = -1e10f, yHi = -1e10f;
    int kept[SLOTS] = {};
    const int rows = Rows();
    for (int p = 0; p < rows; ++p) {
        for (int k = 0; k < count; ++k) {
            if (slots[k].xColumn < 0 || slots[k].yColumn < 0) continue;
            if (FlagOf(graph, k, p) & PF_HIDDEN) continue;
            const float x = Cell(p, slots[k].xColumn);
            const float y = Cell(p, slots[k].yColumn);
            if (!InsideWindow(x, y)) continue;
            ExtendSpan(x, xLo, xHi);
            ExtendSpan(y, yLo, yHi);
            ++kept[k];
        }
    }
    // 2. Nothing to draw.
    bool any = false;
    for (int k = 0; k < count; ++k) any = any || kept[k] >= 2;
    if (!any) return 1;

    // 3. Scales: the data span gets the frame less 70 mm.
    const float width = m_xMax - m_xMin;
    const float height = m_yMax - m_yMin;
    OpenFlatSpan(yLo, yHi);
    OpenFlatSpan(xLo, xHi);
    m_scaleX = (width - 70) / (xHi - xLo);
    m_scaleY = (height - 70) / (yHi - yLo);
    if (m_style.equalScalesFlag && (FlagOf(0, 0, 0) & PF_EQUALSCALES)) {
        if (m_scaleX < m_scaleY)
            m_scaleY = m_scaleX;
        else
            m_scaleX = m_scaleY;
    }

    // 4. Tick steps.
    float stepX, stepY;
    if (m_style.doubleStepCandidates) {
        stepX = static_cast<float>(5 * FirstDoublePowerAbove(m_scaleX));
        stepY = static_cast<float>(10 * FirstDoublePowerAbove(m_scaleY));
    } else {
        stepX = 5 * FirstFloatPowerAbove(m_scaleX);
        stepY = 10 * FirstFloatPowerAbove(m_scaleY);
    }
    stepX = ReduceStep(stepX, xHi - xLo, true);
    stepY = ReduceStep(stepY, yHi - yLo, false);

    // 5. Axis multipliers from the value of larger magnitude.
    m_unitX = AxisMultiplier(std::fabs(xLo) <= std::fabs(xHi) ? xHi : xLo);
    m_unitY = AxisMultiplier(std::fabs(yLo) <= std::fabs(yHi) ? yHi : yLo);

    // 6. Axis crossing.
    m_originX = AxisOrigin(xLo, xHi, stepX);
    m_originY = AxisOrigin(yLo, yHi, stepY);

    // 7. Frame around the crossing, which sits at page (0, 0).
    m_xMin = m_originX != 0 ? -40.0f : m_scaleX * xLo - 40;
    m_xMax = m_xMin + width;
    m_yMin = m_originY != 0 ? -30.0f : m_scaleY * yLo - 30;
    m_yMax = m_yMin + height;

    // 8. Shrink.
    m_scaleX = static_cast<float>(m_scaleX * 0.95);
    m_scaleY = static_cast<float>(m_scaleY * 0.95);

    // 9. Window origin at the frame's top-left corner.
    m_dc.SetWindowOrigin(ToLogical(m_xMin), ToLogical(m_yMax));

    // 10. Frame.
    PlotResources res(m_dc);
    const DrawObject labelFont = res.Font(Font(1.0f));
    const DrawObject footerFont = res.Font(Font(0.8f));
    const DrawObject framePen = res.Pen({static_cast<int>(m_unitsPerMm * 0.2), RGB_BLACK});
    const DrawObject gridPen = res.Pen({0, RGB_GRID});
    res.Select(footerFont);
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_TOP);
    res.TextColour(RGB_BLUE);
    res.Select(framePen);
    if (m_style.filledFrames)
        Box(m_xMin, m_yMin, m_xMax, m_yMax);
    else
        Outline(m_xMin, m_yMin, m_xMax, m_yMax);

    // 11. Axis box on the outermost ticks at least 5 mm inside the frame.
    const float a = m_scaleX * stepX;
    const float b = m_scaleY * stepY;
    const float boxRight = BoxEnd(a, stepX, m_xMax - 5, m_scaleX, true);
    const float boxLeft = BoxEnd(a, stepX, m_xMin + 5, m_scaleX, false);
    const float boxTop = BoxEnd(b, stepY, m_yMax - 5, m_scaleY, true);
    const float boxBottom = BoxEnd(b, stepY, m_yMin + 5, m_scaleY, false);
    if (m_style.filledFrames)
        Box(boxLeft, boxBottom, boxRight, boxTop);
    else
        Outline(boxLeft, static_cast<float>(boxBottom - 0.25), static_cast<float>(boxRight + 0.25),
                boxTop);

    // 12. Footer.
    const float footerY = static_cast<float>(m_yMin + 4.5);
    Text(static_cast<float>(m_xMin + 0.5), footerY,
         m_style.numberedOwnerLine ? CrtFormat("(%d) Vexlab", m_doc.DocumentNumber())
                                   : std::string("Vexlab"));
    DrawFooterDate(m_xMax - 1, footerY);

    // 13. Axes.
    Line(boxLeft, 0, boxRight, 0);
    Line(0, boxBottom, 0, boxTop);

    // 14. Grid and x tick labels; none at the crossing.
    res.Select(gridPen);
    res.Select(labelFont);
    m_dc.SetTextAlign(ALIGN_CENTRE | ALIGN_TOP);
    res.TextColour(RGB_BLACK);
    for (float v = stepX; m_scaleX * v <= m_xMax - 5; v += stepX) {
        const float pos = m_scaleX * v;
        Text(pos, -2.5f, CrtFormat("%1.2f", (m_originX + v) * m_unitX));
        Line(pos, boxBottom, pos, -7);
        Line(pos, 0, pos, boxTop);
    }
    for (float v = -stepX; m_scaleX * v >= m_xMin + 5; v -= stepX) {
        const float pos = m_scaleX * v;
        Text(pos, -2.5f, CrtFormat("%1.2f", (m_originX + v) * m_unitX));
        Line(pos, boxBottom, pos, -7);
        Line(pos, 0, pos, boxTop);
    }

    // 15. Y tick labels, the crossing included.
    m_dc.SetTextAlign(ALIGN_RIGHT | ALIGN_TOP);
    const auto yTick = [&](float v) {
        const float pos = m_scaleY * v;
        Text(-2, pos + 2, CrtFormat("%1.2f", (m_originY + v) * m_unitY));
        if (boxLeft < -15) Line(boxLeft, pos, -10, pos);
        Line(0, pos, boxRight, pos);
    };
    if (m_yMax - 5 >= 0)
        for (float v = 0; m_scaleY * v <= m_yMax - 5; v += stepY) yTick(v);
    for (float v = -stepY; m_scaleY * v >= m_yMin + 5; v -= stepY) yTick(v);

    // 16. Scale line.
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_BASELINE);
    Text(static_cast<float>(boxLeft + 1.5), m_yMax - 5,
         CrtFormat("Echx:%7.2e / Echy:%7.2e", m_scaleX, m_scaleY));

    // 17. X-axis names, stacking upwards.
    m_dc.SetTextAlign(ALIGN_RIGHT | ALIGN_BOTTOM);
    float y = 1;
    for (int k = 0; k < count; ++k) {
        if (slots[k].xColumn < 0) continue;
        res.TextColour(m_style.SlotColour(k));
        Text(boxRight - 1, y, AxisName(k, slots[k].xName, m_unitX, false));
        y += 5;
    }

    // 18. Title and y-axis names, stacking downwards.
    y = boxTop - 5;
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_BASELINE);
    res.TextColour(RGB_BLACK);
    Text(3, y, title);
    y -= 5;
    for (int k = 0; k < count; ++k) {
        if (slots[k].yColumn < 0) continue;
        res.TextColour(m_style.SlotColour(k));
        Text(3, y, AxisName(k, slots[k].yName, m_unitY, false));
        y -= 5;
    }

    // 19. Curves.
    DrawCartesianCurves(slots, count, graph);
    return 0;
}

void CPlot::DrawCartesianCurves(const Slot* slots, int count, int graph) {
    PlotResources res(m_dc);
    const int width = static_cast<int>(m_unitsPerMm * 0.48);
    DrawObject pens[SLOTS];
    const int colours = graph >= 0 ? m_style.colourCount : count;
    for (int k = 0; k < colours; ++k) pens[k] = res.Pen({width, m_style.SlotColour(k)});
    const DrawObject greyPen = graph >= 0 ? res.Pen({width, RGB_SELECTED}) : 0;
    const DrawObject blackPen = graph >= 0 ? res.Pen({width, RGB_BLACK}) : 0;
    DrawObject current = 0;

    const float left = m_xMin + 5, right = m_xMax - 5, bottom = m_yMin + 5, top = m_yMax - 5;
    const auto inside = [&](float X, float Y) {
        return left < X && X < right && bottom < Y && Y < top;
    };
    const int rows = Rows();
    for (int k = 0; k < count; ++k) {
        if (slots[k].xColumn < 0 || slots[k].yColumn < 0) continue;
        for (int p = 1; p < rows; ++p) {
            const float x0 = Cell(p - 1, slots[k].xColumn), y0 = Cell(p - 1, slots[k].yColumn);
            const float x1 = Cell(p, slots[k].xColumn), y1 = Cell(p, slots[k].yColumn);
            const uint8_t flag = FlagOf(graph, k, p);
            if (flag & PF_HIDDEN) continue;
            if (!(m_winXMin < x0 && m_winYMin < y0 && x1 < m_winXMax && y1 < m_winYMax)) continue;
            DrawObject pen = pens[k % colours];
            if (flag & PF_SELECTED)
                pen = greyPen;
            else if (flag & PF_BLACK)
                pen = blackPen;
            if (pen != current) {
                res.Select(pen);
                current = pen;
            }
            const float X0 = (x0 - m_originX) * m_scaleX, Y0 = (y0 - m_originY) * m_scaleY;
            const float X1 = (x1 - m_originX) * m_scaleX, Y1 = (y1 - m_originY) * m_scaleY;
            if (!inside(X0, Y0) || !inside(X1, Y1)) continue;
            if (flag & PF_BARS) {
                for (const auto& [X, Y] : {std::pair{X0, Y0}, std::pair{X1, Y1}}) {
                    Line(X - 1, 0, X + 1, 0);
                    LineTo(X + 1, Y);
                    LineTo(X - 1, Y);
                    LineTo(X - 1, 0);
                }
            } else {
                Line(X0, Y0, X1, Y1);
            }
        }
    }
}

}  // namespace lab
