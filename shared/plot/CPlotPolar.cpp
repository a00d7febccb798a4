#include <algorithm>
#include <cmath>
#include <vector>

#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/DataSpan.h"
#include "shared/plot/PlotResources.h"
#include "shared/plot/PowersOfTen.h"

namespace lab {
namespace {

struct Projected {
    float x;
    float y;
};

Projected Project(float a, float r, float radiansPerUnit) {
    const float angle = a * radiansPerUnit;
    return {static_cast<float>(r * std::cos(static_cast<double>(angle))),
            static_cast<float>(r * std::sin(static_cast<double>(angle)))};
}

// Last multiple of the spacing inside the limit, as repeated additions give it; 0 when the
// first one is already outside.
float PolarBoxEnd(float spacing, float step, float limit, float scale, bool upwards) {
    float pos = upwards ? spacing : -spacing;
    float v = upwards ? step : -step;
    float last = 0.0f;
    while (upwards ? pos <= limit : pos >= limit) {
        last = v * scale;
        pos = upwards ? pos + spacing : pos - spacing;
        v = upwards ? v + step : v - step;
    }
    return last;
}

struct ChordAngle {
    double cos;
    double sin;
};

// The chord angles of a clipped circle: 0, 1.2, 2.4 ... degrees by float additions, up to
// 2.1 pi. The same for every circle, so their cosines and sines are worked out once.
const std::vector<ChordAngle>& ChordAngles() {
    static const std::vector<ChordAngle> angles = [] {
        std::vector<ChordAngle> out;
        const float pi = static_cast<float>(4 * std::atan(1.0));
        const float step = pi * 0.006666667f;
        const double end = 2.1 * pi;
        for (float t = 0; t <= end; t += step)
            out.push_back({std::cos(static_cast<double>(t)), std::sin(static_cast<double>(t))});
        return out;
    }();
    return angles;
}

}  // namespace

int16_t CPlot::DrawPolar(float radiansPerUnit) {
    // 1. Extent of the projected points inside the window.
    float xLo = 1e10f, yLo = 1e10f, xHi = -1e10f, yHi = -1e10f;
    int kept[SLOTS] = {};
    int columns[SLOTS][2];
    for (int k = 0; k < SLOTS; ++k) {
        columns[k][0] = ColumnUsable(m_xColumn[k]) ? m_xColumn[k] : -1;
        columns[k][1] = ColumnUsable(m_yColumn[k]) ? m_yColumn[k] : -1;
    }
    const int rows = Rows();
    for (int p = 0; p < rows; ++p) {
        for (int k = 0; k < SLOTS; ++k) {
            if (columns[k][0] < 0 || columns[k][1] < 0) continue;
            const float a = Cell(p, columns[k][0]);
            const float r = Cell(p, columns[k][1]);
            const Projected P = Project(a, r, radiansPerUnit);
            if (a == NO_VALUE || r == NO_VALUE) continue;
            if (!InsideWindow(P.x, P.y)) continue;
            ExtendSpan(P.x, xLo, xHi);
            ExtendSpan(P.y, yLo, yHi);
            ++kept[k];
        }
    }
    // 2. Nothing to draw.
    bool any = false;
    for (int k = 0; k < SLOTS; ++k) any = any || kept[k] >= 2;
    if (!any) return 1;

    // 3. One scale: the data span gets the frame less 30 mm.
    const float width = m_xMax - m_xMin;
    const float height = m_yMax - m_yMin;
    OpenFlatSpan(yLo, yHi);
    OpenFlatSpan(xLo, xHi);
    const float sx = (width - 30) / (xHi - xLo);
    const float sy = (height - 30) / (yHi - yLo);
    float scale = std::min(sx, sy);

    // 4. One step for both axes.
    float step = static_cast<float>(40 * FirstDoublePowerAbove(scale));
    const int n = static_cast<int>((xHi - xLo) / step);
    if (n <= 2)
        step = static_cast<float>(step * 0.25);
    else if (n <= 5)
        step = static_cast<float>(step * 0.5);
    if (n > 12) step = static_cast<float>(step * 2);

    // 5. One multiplier, from the y extent, a decade lower.
    m_unitX = AxisMultiplier(std::fabs(xLo) <= std::fabs(xHi) ? xHi : xLo);
    m_unitY = AxisMultiplier(std::fabs(yLo) <= std::fabs(yHi) ? yHi : yLo);
    m_unitX = static_cast<float>(m_unitX * 0.1);
    m_unitY = static_cast<float>(m_unitY * 0.1);
    m_unitX = m_unitY;

    // 6. Origins.
    m_originX = AxisOrigin(xLo, xHi, step);
    m_originY = AxisOrigin(yLo, yHi, step);

    // 7. Frame, with each axis's own scale.
    if (m_originX != 0) {
        m_xMin = -30;
        m_xMax = width - 30;
    } else {
        m_xMin = xLo * sx - 15;
        m_xMax = xHi * sx + 15;
    }
    if (m_originY != 0) {
        m_yMin = -30;
        m_yMax = height - 30;
    } else {
        m_yMin = yLo * sy - 15;
        m_yMax = yHi * sy + 15;
    }

    // 8. Shrink.
    scale = static_cast<float>(scale * 0.85);
    m_scaleX = m_scaleY = scale;

    // 9. Window origin.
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
    Box(m_xMin, m_yMin, m_xMax, m_yMax);

    // 11. Axis box on the frame edges.
    const float a = step * scale;
    const float boxRight = PolarBoxEnd(a, step, m_xMax, scale, true);
    const float boxLeft = PolarBoxEnd(a, step, m_xMin, scale, false);
    const float boxTop = PolarBoxEnd(a, step, m_yMax, scale, true);
    const float boxBottom = PolarBoxEnd(a, step, m_yMin, scale, false);
    Box(boxLeft, boxBottom, boxRight, boxTop);

    // 12. Owner line.
    const float footerY = static_cast<float>(m_yMin + 4.5);
    Text(static_cast<float>(m_xMin + 0.5), footerY, "Vexlab");

    // 13. Circles around the polar centre, one per step and one at intensity 50.
    const float cx = -m_originX * scale;
    const float cy = -m_originY * scale;
    const float rMax = std::max((m_xMax - m_xMin) + std::fabs(m_originX),
                                (m_yMax - m_yMin) + std::fabs(m_originY)) +
                       20;
    // A circle farther out than every corner of the box leaves nothing inside it.
    const double reach = std::hypot(std::max(std::fabs(boxLeft - cx), std::fabs(boxRight - cx)),
                                    std::max(std::fabs(boxBottom - cy), std::fabs(boxTop - cy)));
    for (float r = a; r <= rMax && r <= reach + a; r += a)
        ClippedCircle(cx, cy, r, boxLeft, boxBottom, boxRight, boxTop);
    ClippedCircle(cx, cy, 50 * scale, boxLeft, boxBottom, boxRight, boxTop);

    // 14. Date line.
    DrawFooterDate(m_xMax - 1, footerY);

    // 15.
    res.Select(gridPen);
    res.Select(labelFont);
    m_dc.SetTextAlign(ALIGN_CENTRE | ALIGN_TOP);
    res.TextColour(RGB_BLACK);

    // 16. Radius labels along x when the centre lies on the page's vertical axis.
    if (m_originX == 0) {
        float v = step;
        for (float pos = a; pos <= m_xMax - 5; pos += a, v += step)
            Text(pos, -2.5f, CrtFormat("%1.2f", (m_originX + v) * m_unitX));
        v = -step;
        for (float pos = -a; pos >= m_xMin + 5; pos -= a, v -= step)
            Text(pos, -2.5f, CrtFormat("%1.2f", std::fabs((m_originX + v) * m_unitX)));
        Line(boxLeft, 0, boxRight, 0);
    }

    // 17. Radius labels along y when the centre lies on the page's horizontal axis.
    if (m_originY == 0) {
        m_dc.SetTextAlign(ALIGN_RIGHT | ALIGN_TOP);
        float v = 0;
        for (float pos = 0; pos <= m_yMax - 5; pos += a, v += step)
            Text(-2, pos + 2, CrtFormat("%1.2f", (m_originY + v) * m_unitY));
        v = -step;
        for (float pos = -a; pos >= m_yMin + 5; pos -= a, v -= step)
            Text(-2, pos + 2, CrtFormat("%1.2f", std::fabs((m_originY + v) * m_unitY)));
        Line(0, boxBottom, 0, boxTop);
    }

    // 18. Scale line.
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_BASELINE);
    Text(static_cast<float>(boxLeft + 1.5), m_yMax - 5, CrtFormat("EchXY:%7.2e", scale));

    // 19. X-axis names.
    m_dc.SetTextAlign(ALIGN_RIGHT | ALIGN_BOTTOM);
    float y = 1;
    for (int k = 0; k < SLOTS; ++k) {
        if (columns[k][0] < 0) continue;
        res.TextColour(m_style.SlotColour(k));
        Text(boxRight - 1, y, AxisName(k, m_xLabel[k], m_unitX, true));
        y += 5;
    }

    // 20. Title and y-axis names.
    y = boxTop - 5;
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_BASELINE);
    res.TextColour(RGB_BLACK);
    Text(3, y, m_title);
    y -= 5;
    for (int k = 0; k < SLOTS; ++k) {
        if (columns[k][1] < 0) continue;
        res.TextColour(m_style.SlotColour(k));
        Text(3, y, AxisName(k, m_yLabel[k], m_unitY, true));
        y -= 5;
    }

    // 21. Curves: every segment between two filled rows, inside the frame or not.
    PlotResources curves(m_dc);
    const int penWidth = static_cast<int>(m_unitsPerMm * 0.48);
    DrawObject pens[SLOTS];
    for (int k = 0; k < SLOTS; ++k) pens[k] = curves.Pen({penWidth, m_style.SlotColour(k)});
    for (int k = 0; k < SLOTS; ++k) {
        if (columns[k][0] < 0 || columns[k][1] < 0) continue;
        curves.Select(pens[k]);
        float a0 = Cell(0, columns[k][0]), r0 = Cell(0, columns[k][1]);
        Projected P0 = Project(a0, r0, radiansPerUnit);
        for (int p = 1; p < rows; ++p) {
            const float a1 = Cell(p, columns[k][0]), r1 = Cell(p, columns[k][1]);
            const Projected P1 = Project(a1, r1, radiansPerUnit);
            if (a0 != NO_VALUE && r0 != NO_VALUE && a1 != NO_VALUE && r1 != NO_VALUE)
                Line((P0.x - m_originX) * scale, (P0.y - m_originY) * scale,
                     (P1.x - m_originX) * scale, (P1.y - m_originY) * scale);
            a0 = a1;
            r0 = r1;
            P0 = P1;
        }
    }
    return 0;
}

void CPlot::ClippedCircle(float cx, float cy, float r, float left, float bottom, float right,
                          float top) {
    if (cx - r > left && cx + r < right && cy - r > bottom && cy + r < top) {
        Circle(cx, cy, r);
        return;
    }
    bool havePrevious = false;
    float px = 0, py = 0;
    for (const ChordAngle& t : ChordAngles()) {
        const float x = static_cast<float>(cx + r * t.cos);
        const float y = static_cast<float>(cy + r * t.sin);
        if (left < x && x < right && bottom < y && y < top) {
            if (havePrevious) Line(px, py, x, y);
            px = x;
            py = y;
            havePrevious = true;
        } else {
            havePrevious = false;
        }
    }
}

}  // namespace lab
