/*
 * Draws a polar diagram from pairs of angle and radius columns. DrawPolar first projects the rows
 * to x and y to find their extent, computes a layout from it and installs that as the page
 * geometry. Then it draws the background, the curves or both, depending on m_stage.part. The
 * geometry has to be in place before any drawing, since DrawPolarCurves maps its points through
 * m_map.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/CellValue.h"
#include "shared/plot/DataSpan.h"
#include "shared/plot/PlotResources.h"

namespace lab {
namespace {

struct Projected {
    float x;
    float y;
};

// The angle is multiplied in float and only then widened for the cosine and sine. DrawPolarRadius
// repeats this order so that its lines match the curves; change both together.
Projected Project(float a, float r, float radiansPerUnit) {
    const float angle = a * radiansPerUnit;
    return {static_cast<float>(r * std::cos(static_cast<double>(angle))),
            static_cast<float>(r * std::sin(static_cast<double>(angle)))};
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
        // A step is 1.2 degrees and the end 378, so there are about 315 steps. The 18 degrees past
        // a full turn close the circle, since nothing joins the last point back to the first.
        const double end = 2.1 * pi;
        for (float t = 0; t <= end; t += step)
            out.push_back({std::cos(static_cast<double>(t)), std::sin(static_cast<double>(t))});
        return out;
    }();
    return angles;
}

}  // namespace

int16_t CPlot::DrawPolar(float radiansPerUnit) {
    Slot slots[SLOTS];
    PatternSlots(slots);
    // Extent of the projected points inside the window.
    DataExtent extent;
    int kept[SLOTS] = {};
    const int rows = Rows();
    for (int p = 0; p < rows; ++p) {
        for (int k = 0; k < SLOTS; ++k) {
            if (slots[k].xColumn < 0 || slots[k].yColumn < 0) continue;
            const float a = Cell(p, slots[k].xColumn);
            const float r = Cell(p, slots[k].yColumn);
            if (!IsDefinedCell(a) || !IsDefinedCell(r)) continue;
            const Projected projected = Project(a, r, radiansPerUnit);
            // Points outside the window neither stretch the layout nor count towards a drawable
            // curve.
            if (!InsideWindow(projected.x, projected.y)) continue;
            ExtendSpan(projected.x, extent.xLo, extent.xHi);
            ExtendSpan(projected.y, extent.yLo, extent.yHi);
            ++kept[k];
        }
    }
    bool any = false;
    // One slot must hold two points by itself, as a curve is made of segments: two slots with one
    // point each still return 1, before the page geometry is touched.
    for (int k = 0; k < SLOTS; ++k) any = any || kept[k] >= 2;
    if (!any) return 1;

    const PolarLayout layout =
        ComputePolarLayout(extent, m_map.frame.xMax - m_map.frame.xMin,
                           m_map.frame.yMax - m_map.frame.yMin, LabelWidthOnPage());
    const AxisBox& box = layout.box;
    // Done for every part, so that curves drawn on their own land where the background was laid
    // out.
    UseGeometry(layout);
    if (m_stage.part == PlotPart::Curves) {
        DrawPolarCurves(slots, radiansPerUnit);
        return 0;
    }

    PlotResources res(m_dc);
    const PageObjects objects = CreatePageObjects(res);
    // The filled boxes go first, or they would cover the circles and labels.
    DrawFrames(res, objects, box, true);
    DrawOwnerLine();
    for (float r : layout.radii)
        ClippedCircle(layout.centreX, layout.centreY, r, box.left, box.bottom, box.right, box.top);
    DrawFooterDate(m_map.frame.xMax - 1, static_cast<float>(m_map.frame.yMin + 4.5));

    // Radius labels where the centre lies on an axis; the circles stand for the grid.
    BeginTickLabels(res, objects);
    if (layout.xLabelled) {
        DrawTicks(layout.xTicks, true, nullptr);
        Line(box.left, 0, box.right, 0);
    }
    if (layout.yLabelled) {
        // The labels sit left of the axis at x = -2 and must end there; BeginTickLabels left the
        // alignment centred.
        m_dc.SetTextAlign(ALIGN_RIGHT | ALIGN_TOP);
        DrawTicks(layout.yTicks, false, nullptr);
        Line(0, box.bottom, 0, box.top);
    }

    DrawScaleLine(box, CrtFormat("EchXY:%7.2e", layout.scale));
    DrawNamesAndTitle(res, slots, SLOTS, box, true, m_title);
    if (m_stage.part == PlotPart::Whole) DrawPolarCurves(slots, radiansPerUnit);
    return 0;
}

void CPlot::DrawPolarCurves(const Slot* slots, float radiansPerUnit) {
    // Every segment between two filled rows, inside the frame or not.
    PlotResources res(m_dc);
    const int penWidth = static_cast<int>(m_unitsPerMm * 0.48);
    DrawObject pens[SLOTS];
    for (int k = 0; k < SLOTS; ++k) pens[k] = res.Pen({penWidth, m_style.SlotColour(k)});
    const int rows = Rows();
    for (int k = 0; k < SLOTS; ++k) {
        if (slots[k].xColumn < 0 || slots[k].yColumn < 0) continue;
        res.Select(pens[k]);
        // Row 0 exists here, because DrawPolar returns early unless some slot has two usable rows.
        float a0 = Cell(0, slots[k].xColumn), r0 = Cell(0, slots[k].yColumn);
        Projected P0 = Project(a0, r0, radiansPerUnit);
        for (int p = 1; p < rows; ++p) {
            const float a1 = Cell(p, slots[k].xColumn), r1 = Cell(p, slots[k].yColumn);
            const Projected projected1 = Project(a1, r1, radiansPerUnit);
            // All four cells must be defined, so an empty row breaks the curve: with row 3 empty,
            // rows 1-2 and 4-5 are joined but 2 and 4 are not. A projection made from an undefined
            // cell is never drawn.
            if (IsDefinedCell(a0) && IsDefinedCell(r0) && IsDefinedCell(a1) && IsDefinedCell(r1)) {
                const float pageX0 = m_map.PageX(P0.x), pageY0 = m_map.PageY(P0.y);
                const float pageX1 = m_map.PageX(projected1.x), pageY1 = m_map.PageY(projected1.y);
                // A true result means the segment needs no further drawing here.
                if (!MeasuredSegment(p, pageX0, pageY0, pageX1, pageY1, false))
                    Line(pageX0, pageY0, pageX1, pageY1);
            }
            a0 = a1;
            r0 = r1;
            P0 = projected1;
        }
    }
}

void CPlot::ClippedCircle(float cx, float cy, float r, float left, float bottom, float right,
                          float top) {
    // The comparisons are strict, so a circle that touches an edge is drawn as chords instead.
    if (cx - r > left && cx + r < right && cy - r > bottom && cy + r < top) {
        Circle(cx, cy, r);
        return;
    }
    bool havePrevious = false;
    float px = 0, py = 0;
    for (const ChordAngle& t : ChordAngles()) {
        const float x = static_cast<float>(cx + r * t.cos);
        const float y = static_cast<float>(cy + r * t.sin);
        // A chord is drawn only between two neighbouring points that are both inside, so an arc
        // can stop up to one chord short of the edge, about 1 mm at a radius of 50 mm.
        if (left < x && x < right && bottom < y && y < top) {
            if (havePrevious) Line(px, py, x, y);
            px = x;
            py = y;
            havePrevious = true;
        } else {
            // Without this reset, a chord would cut straight across the part of the circle outside
            // the box.
            havePrevious = false;
        }
    }
}

}  // namespace lab
