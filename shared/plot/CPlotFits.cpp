#include <cmath>

#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/fit/CLineTool.h"
#include "shared/fit/Horner.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/PlotResources.h"

namespace lab {
namespace {

constexpr float kVertical = 1.570795f;
constexpr int kBenchCurves = 4;
constexpr int kCoefs = 8;

bool Listed(double coef) {
    return !IsNoValue(coef) && coef != 0.0;
}

}  // namespace

void CPlot::DrawClippedLine(float slope, float intercept, float ends[4], bool& drawn) {
    CLineTool lines;
    const float x0 = -m_originX * m_scaleX;
    const float y0 = (intercept - m_originY) * m_scaleY;
    const float angle = static_cast<float>(std::atan((m_scaleY / m_scaleX) * slope));
    const float top = m_yMax - 5, bottom = m_yMin + 5;
    const auto end = [&](float edgeX, float& x, float& y) {
        lines.IntersectLines(x0, y0, angle, edgeX, 0, kVertical, x, y);
        if (y > top)
            lines.IntersectLines(x0, y0, angle, 0, top, 0, x, y);
        else if (y < bottom)
            lines.IntersectLines(x0, y0, angle, 0, bottom, 0, x, y);
        return x != NO_VALUE && y != NO_VALUE;
    };
    const bool left = end(m_xMin + 5, ends[0], ends[1]);
    const bool right = end(m_xMax - 5, ends[2], ends[3]);
    drawn = left && right;
    if (drawn) Line(ends[0], ends[1], ends[2], ends[3]);
}

void CPlot::DrawFits(int16_t graph) {
    const BenchGraphSource* graphs = m_doc.Graphs();
    if (!graphs) return;
    PlotResources res(m_dc);
    res.Select(res.Font(Font(1.0f)));
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_BOTTOM);
    res.TextColour(RGB_BLUE);
    res.Select(res.Pen({static_cast<int>(m_unitsPerMm * 0.4), RGB_BLACK}));
    const int rows = Rows();
    for (int c = 0; c < kBenchCurves; ++c) {
        if (!graphs->FitShown(graph, c)) continue;
        double coef[kCoefs];
        for (int k = 0; k < kCoefs; ++k) coef[k] = graphs->Coefficient(graph, c, k);
        const int xc = graphs->XColumn(graph, c);
        const int yc = graphs->YColumn(graph, c);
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
                bool first = true;
                for (int p = 0; p < rows; ++p) {
                    if (!(graphs->Flag(graph, c, p) & PF_SELECTED)) continue;
                    const float x = Cell(p, xc);
                    const float y = Cell(p, yc);
                    if (x == NO_VALUE || y == NO_VALUE) continue;
                    const float X = (x - m_originX) * m_scaleX;
                    const float Y =
                        static_cast<float>((EvaluatePolynomial(coef, x) - m_originY) * m_scaleY);
                    if (first)
                        MoveTo(X, Y);
                    else
                        LineTo(X, Y);
                    first = false;
                }
            }
        }
        // Coefficient box, right to left from the frame's right edge.
        int j = 0;
        for (double a : coef) j += Listed(a) ? 1 : 0;
        if (j == 0) continue;
        const float x0 = m_xMax - 40 * (c + 1);
        const float x1 = x0 + 35;
        const float yTop = m_yMax - 5;
        const float yBottom = static_cast<float>(yTop - (m_fontSize + 0.8) * (j + 1));
        Box(x0, yBottom, x1, yTop);
        const float l0 = static_cast<float>(yTop - m_fontSize - 0.8);
        Text(static_cast<float>(x0 + 1.5), static_cast<float>(l0 + 0.2),
             CrtFormat("Courbe (%d)", c));
        Line(x0, l0, x1, l0);
        float l = static_cast<float>(l0 - m_fontSize - 0.5);
        for (int k = 0; k < kCoefs; ++k) {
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
    Text(m_xMax - 1, static_cast<float>(m_yMax - 6 - (m_fontSize + 0.5) * fit),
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
    if (p2.x < p1.x) {
        std::swap(p1, p2);
        fitSet.SetPoints(fit, p1, p2);
    }
    double coef[kCoefs];
    for (int k = 0; k < kCoefs; ++k) coef[k] = fitSet.Coefficient(fit, k);

    const float x1 = p1.x, x2 = p2.x;
    if (x1 != x2) {
        const float left = m_xMin + 5, right = m_xMax - 5, bottom = m_yMin + 5, top = m_yMax - 5;
        const auto inside = [&](float X, float Y) {
            return left < X && X < right && bottom < Y && Y < top;
        };
        const double dx = (static_cast<double>(x2) - x1) * 0.002;
        float prevX = 0, prevY = 0;
        bool first = true;
        for (double x = x1; x <= x2; x += dx) {
            const float X = static_cast<float>((x - m_originX) * m_scaleX);
            const float Y =
                static_cast<float>((EvaluatePolynomial(coef, x) - m_originY) * m_scaleY);
            if (!first && inside(prevX, prevY) && inside(X, Y)) Line(prevX, prevY, X, Y);
            prevX = X;
            prevY = Y;
            first = false;
        }
    }
    for (int k = 0; k < kCoefs; ++k) {
        if (!Listed(coef[k])) continue;
        Text(m_xMax - 50 * (fit + 1), static_cast<float>(m_yMax - 6 - (m_fontSize + 0.5) * k),
             CrtFormat("a%d[%d]=%12.3e", k, fit, coef[k]));
    }
}

}  // namespace lab
