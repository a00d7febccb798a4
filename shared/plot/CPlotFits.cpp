/*
 * Draws fitted lines and polynomials over a graph, with their coefficients as text. DrawFits
 * handles the fits of a bench graph, curve by curve: straight ones go through DrawClippedLine,
 * others through DrawFittedRows, and a coefficient box follows. DrawFitLine and DrawFitCurve draw
 * one numbered fit each, the first from a slope and intercept, the second from a PatternFitSource.
 * All work in page millimetres from m_map, so the page geometry must be set before any of them
 * runs, and all keep the curves 5 mm inside the frame.
 */
#include <cmath>

#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/fit/CLineTool.h"
#include "shared/fit/Horner.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/CellValue.h"
#include "shared/plot/PlotResources.h"

namespace lab {
namespace {

// Just under pi/2 radians; it is the angle given for the frame's left and right edges in
// DrawClippedLine.
constexpr float VERTICAL = 1.570795f;
constexpr int BENCH_CURVES = 4;
constexpr int COEFS = 8;

// Decides both the height of the coefficient box and the rows written in it, so the two agree only
// while both use this test.
bool Listed(double coef) {
    return !IsNoValue(coef) && coef != 0.0;
}

struct Segment {
    float x0, y0, x1, y1;
};

// The part of the segment inside the box (Liang-Barsky); false when none is. Ends already
// inside keep their exact coordinates.
bool ClipSegment(Segment& s, float left, float bottom, float right, float top) {
    // NaN would slip through every comparison in edge and count as visible.
    if (!std::isfinite(s.x0) || !std::isfinite(s.y0) || !std::isfinite(s.x1) ||
        !std::isfinite(s.y1))
        return false;
    const double dx = static_cast<double>(s.x1) - s.x0;
    const double dy = static_cast<double>(s.y1) - s.y0;
    double t0 = 0.0, t1 = 1.0;
    // Narrows t0..t1 to the inner side of one edge: p < 0 means the segment enters there, p > 0
    // that it leaves. For left = 5 and x from 0 to 20, p = -20 and q = -5 give t0 = 0.25, so the
    // start becomes x = 5.
    const auto edge = [&](double p, double q) {
        if (p == 0.0) return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
        return true;
    };
    if (!edge(-dx, static_cast<double>(s.x0) - left) ||
        !edge(dx, right - static_cast<double>(s.x0)) ||
        !edge(-dy, static_cast<double>(s.y0) - bottom) ||
        !edge(dy, top - static_cast<double>(s.y0)))
        return false;
    const Segment whole = s;
    // Only an end that was cut is recomputed. DrawFittedRows compares ends with ==, and a rounding
    // change in an uncut end would look like a cut.
    if (t1 < 1.0) {
        s.x1 = static_cast<float>(whole.x0 + t1 * dx);
        s.y1 = static_cast<float>(whole.y0 + t1 * dy);
    }
    if (t0 > 0.0) {
        s.x0 = static_cast<float>(whole.x0 + t0 * dx);
        s.y0 = static_cast<float>(whole.y0 + t0 * dy);
    }
    return true;
}

}  // namespace

// Takes the line through the page point of raw x = 0, y = intercept, and turns the raw slope into
// a page angle: with scaleX = 2, scaleY = 4 and slope 0.5 the page slope is 1, or 45 degrees. ends
// receives left x, y, then right x, y, and is meant for use only when drawn is true.
void CPlot::DrawClippedLine(float slope, float intercept, float ends[4], bool& drawn) {
    CLineTool lines;
    const float x0 = -m_map.originX * m_map.scaleX;
    const float y0 = m_map.PageY(intercept);
    const float angle = static_cast<float>(std::atan((m_map.scaleY / m_map.scaleX) * slope));
    const float top = m_map.frame.yMax - 5, bottom = m_map.frame.yMin + 5;
    const auto end = [&](float edgeX, float& x, float& y) {
        lines.IntersectLines(x0, y0, angle, edgeX, 0, VERTICAL, x, y);
        // The line meets the side edge above or below the box, so its end is taken on the top or
        // bottom edge instead.
        if (y > top)
            lines.IntersectLines(x0, y0, angle, 0, top, 0, x, y);
        else if (y < bottom)
            lines.IntersectLines(x0, y0, angle, 0, bottom, 0, x, y);
        return x != NO_VALUE && y != NO_VALUE;
    };
    const bool left = end(m_map.frame.xMin + 5, ends[0], ends[1]);
    const bool right = end(m_map.frame.xMax - 5, ends[2], ends[3]);
    drawn = left && right;
    if (drawn) Line(ends[0], ends[1], ends[2], ends[3]);
}

// Needs a non-null Graphs() and usable columns; DrawFits checks both before calling.
void CPlot::DrawFittedRows(int graph, int curve, const double coef[8]) {
    // A polyline through the fitted rows' abscissas, clipped to the inset frame as the straight
    // fits are.
    const BenchGraphSource& graphs = *m_doc.Graphs();
    const int xc = graphs.XColumn(graph, curve);
    const int yc = graphs.YColumn(graph, curve);
    const float left = m_map.frame.xMin + 5, right = m_map.frame.xMax - 5,
                bottom = m_map.frame.yMin + 5, top = m_map.frame.yMax - 5;
    bool havePrevious = false;
    bool penAtPrevious = false;
    float prevX = 0, prevY = 0;
    const int rows = Rows();
    for (int p = 0; p < rows; ++p) {
        // A skipped row does not break the curve: the next row kept is joined to the last one
        // kept.
        if (!(graphs.Flag(graph, curve, p) & PF_SELECTED)) continue;
        const float x = Cell(p, xc);
        const float y = Cell(p, yc);
        if (!IsDefinedCell(x) || !IsDefinedCell(y)) continue;
        const float pageX = m_map.PageX(x);
        // The measured y only decides whether the row counts; the height drawn comes from the
        // polynomial.
        const float pageY = static_cast<float>(m_map.PageY(EvaluatePolynomial(coef, x)));
        if (havePrevious) {
            Segment s{prevX, prevY, pageX, pageY};
            const bool visible = ClipSegment(s, left, bottom, right, top);
            if (visible) {
                // The pen is moved only when it is not already at the start, which keeps unclipped
                // neighbours in one continuous polyline.
                if (!penAtPrevious || s.x0 != prevX || s.y0 != prevY) MoveTo(s.x0, s.y0);
                LineTo(s.x1, s.y1);
            }
            // A segment cut at its far end leaves the pen on the box edge, not at this row's
            // point, so the next visible one must begin with a move.
            penAtPrevious = visible && s.x1 == pageX && s.y1 == pageY;
        }
        prevX = pageX;
        prevY = pageY;
        havePrevious = true;
    }
}

void CPlot::DrawFits(int16_t graph) {
    const BenchGraphSource* graphs = m_doc.Graphs();
    if (!graphs) return;
    PlotResources res(m_dc);
    res.Select(res.Font(Font(1.0f)));
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_BOTTOM);
    res.TextColour(RGB_BLUE);
    res.Select(res.Pen({static_cast<int>(m_unitsPerMm * 0.4), RGB_BLACK}));
    for (int c = 0; c < BENCH_CURVES; ++c) {
        if (!graphs->FitShown(graph, c)) continue;
        double coef[COEFS];
        for (int k = 0; k < COEFS; ++k) coef[k] = graphs->Coefficient(graph, c, k);
        const int xc = graphs->XColumn(graph, c);
        const int yc = graphs->YColumn(graph, c);
        // Unusable columns suppress the fitted curve only; the coefficient box below is still
        // drawn.
        if (ColumnUsable(xc) && ColumnUsable(yc)) {
            if (graphs->FitType(graph, c) == 0) {
                const float a = static_cast<float>(coef[1]);
                const float b = static_cast<float>(coef[0]);
                if (a != NO_VALUE && b != NO_VALUE) {
                    float ends[4];
                    bool drawn = false;
                    DrawClippedLine(a, b, ends, drawn);
                }
            } else {
                DrawFittedRows(graph, c, coef);
            }
        }
        // Coefficient box, right to left from the frame's right edge.
        int j = 0;
        for (double a : coef) j += Listed(a) ? 1 : 0;
        if (j == 0) continue;
        // Boxes are 35 mm wide at a 40 mm pitch: with xMax = 200, curve 0 spans 160 to 195 and
        // curve 1 spans 120 to 155.
        const float x0 = m_map.frame.xMax - 40 * (c + 1);
        const float x1 = x0 + 35;
        const float yTop = m_map.frame.yMax - 5;
        // One row for the heading and one for each listed coefficient. With a font size of 3, two
        // coefficients and yTop = 100, the bottom is 100 - 3.8 * 3 = 88.6, and the last rule falls
        // at 88.9, just inside.
        const float yBottom = static_cast<float>(yTop - (m_fontSize + 0.8) * (j + 1));
        Box(x0, yBottom, x1, yTop);
        const float l0 = static_cast<float>(yTop - m_fontSize - 0.8);
        Text(static_cast<float>(x0 + 1.5), static_cast<float>(l0 + 0.2),
             CrtFormat("Courbe (%d)", c));
        Line(x0, l0, x1, l0);
        float l = static_cast<float>(l0 - m_fontSize - 0.5);
        for (int k = 0; k < COEFS; ++k) {
            if (!Listed(coef[k])) continue;
            Text(static_cast<float>(x0 + 1.5), static_cast<float>(l + 0.2), CrtFormat("a%d", k));
            Line(x0 + 8, static_cast<float>(l + m_fontSize + 0.5), x0 + 8, l);
            Text(static_cast<float>(x0 + 9.5), static_cast<float>(l + 0.2),
                 CrtFormat("%12.3e", coef[k]));
            Line(x0, l, x1, l);
            l = static_cast<float>(l - m_fontSize - 0.8);
        }
    }
}

// Selects no pen of its own, so the caller's choice of pen applies to the line.
void CPlot::DrawFitLine(int16_t fit, float slope, float intercept) {
    if (slope == NO_VALUE || intercept == NO_VALUE) return;
    float ends[4];
    bool drawn = false;
    DrawClippedLine(slope, intercept, ends, drawn);
    PlotResources res(m_dc);
    res.Select(res.Font(Font(1.0f)));
    m_dc.SetTextAlign(ALIGN_RIGHT | ALIGN_BOTTOM);
    res.TextColour(RGB_BLACK);
    if (drawn) {
        const std::string label = CrtFormat("(%d)", fit);
        Text(ends[0], ends[1], label);
        Text(ends[2], ends[3], label);
    }
    // Written even when the line misses the frame, one row lower for each higher fit number. The +
    // flag prints the intercept's sign, which joins the two terms.
    Text(m_map.frame.xMax - 1, static_cast<float>(m_map.frame.yMax - 6 - (m_fontSize + 0.5) * fit),
         CrtFormat("DMC %d: y=%1.3ex%-+1.3e", fit, slope, intercept));
}

void CPlot::DrawFitCurve(int16_t fit, PatternFitSource& fitSet) {
    PlotResources res(m_dc);
    res.Select(res.Font(Font(1.0f)));
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_BASELINE);
    res.TextColour(RGB_BLUE);
    res.Select(res.Pen({static_cast<int>(m_unitsPerMm * 0.4), RGB_BLACK}));

    PlotPoint p1 = fitSet.Point1(fit);
    PlotPoint p2 = fitSet.Point2(fit);
    // The sampling loop runs upwards in x, so the points must be in ascending order. The swap is
    // also stored in fitSet, so drawing can change the caller's data.
    if (p2.x < p1.x) {
        std::swap(p1, p2);
        fitSet.SetPoints(fit, p1, p2);
    }
    double coef[COEFS];
    for (int k = 0; k < COEFS; ++k) coef[k] = fitSet.Coefficient(fit, k);

    const float x1 = p1.x, x2 = p2.x;
    // Equal abscissas would make the step 0 and the loop below endless.
    if (x1 != x2) {
        const float left = m_map.frame.xMin + 5, right = m_map.frame.xMax - 5,
                    bottom = m_map.frame.yMin + 5, top = m_map.frame.yMax - 5;
        const auto inside = [&](float X, float Y) {
            return left < X && X < right && bottom < Y && Y < top;
        };
        // About 500 steps whatever the span: from 0 to 10 the step is 0.02.
        const double dx = (static_cast<double>(x2) - x1) * 0.002;
        float prevX = 0, prevY = 0;
        bool first = true;
        for (double x = x1; x <= x2; x += dx) {
            const float pageX = static_cast<float>(m_map.PageX(x));
            const float pageY = static_cast<float>(m_map.PageY(EvaluatePolynomial(coef, x)));
            // A piece with an end outside is dropped, not clipped, so the curve stops at its last
            // sample inside the box.
            if (!first && inside(prevX, prevY) && inside(pageX, pageY))
                Line(prevX, prevY, pageX, pageY);
            prevX = pageX;
            prevY = pageY;
            first = false;
        }
    }
    for (int k = 0; k < COEFS; ++k) {
        if (!Listed(coef[k])) continue;
        // The row depends on k itself, so an unlisted coefficient leaves a blank row, unlike in
        // the box of DrawFits.
        Text(m_map.frame.xMax - 50 * (fit + 1),
             static_cast<float>(m_map.frame.yMax - 6 - (m_fontSize + 0.5) * k),
             CrtFormat("a%d[%d]=%12.3e", k, fit, coef[k]));
    }
}

}  // namespace lab
