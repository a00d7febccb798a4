/*
 * Draws one pass of a pattern document by feeding its columns to a plot engine. The window, title
 * and stage are set first, then the curve slots are filled, then the graph is drawn, and only then
 * the marks and fits are laid over it. The engine's state is saved last on both ways out, so the
 * document keeps the geometry of what was just drawn.
 */
#include "pattern/shell/PatternPlotPainter.h"

#include <cmath>
#include <cstdlib>

#include "pattern/document/PatternPlotSource.h"
#include "pattern/shell/HalfLevelMarks.h"
#include "shared/core/CrtFormat.h"
#include "shared/plot/CPlot.h"

namespace goniax {

int16_t DrawPatternDocument(QPainter& painter, CVexDoc& doc, const lab::PlotMapping& mapping,
                            const lab::DataWindow& zoom, bool cursorHeld,
                            const lab::PlotStage& stage) {
    PatternPlotSource source(doc);
    lab::PlotPaintPass pass(painter, mapping, doc);
    lab::CPlot plot(pass.Context(), source, lab::PATTERN_STYLE, pass.UnitsPerMm());
    plot.SetWindow(zoom.xMin, zoom.yMin, zoom.xMax, zoom.yMax);
    plot.SetTitle(DIAGRAM_TITLE);
    plot.SetStage(stage);

    // Slot k - 1 is curve k; the model curve 5 first, curve 1 last.
    const int shown = std::abs(static_cast<int>(doc.m_shownMask));
    // The sign of m_shownMask selects the graph type and its magnitude holds one bit per curve: -3
    // gives shown = 3, so curves 1 and 2 in polar form. A measured curve must also have its bit in
    // m_acquiredMask; the model curve is exempt. Curve k reads columns 2(k-1) and 2(k-1)+1, so
    // curve 3 fills slot 2 from columns 4 and 5.
    for (int k = CURVES; k >= 1; --k) {
        const int bit = 1 << (k - 1);
        const bool model = k == CURVES;
        if (!(shown & bit) || (!model && !(doc.m_acquiredMask & bit))) continue;
        const auto slot = static_cast<int16_t>(k - 1);
        plot.SetXColumn(slot, static_cast<int16_t>(2 * (k - 1)), lab::CrtFormat("[%d] a(°)", k));
        const std::string& title = doc.m_curves[k - 1].m_curveTitle;
        plot.SetYColumn(slot, static_cast<int16_t>(2 * (k - 1) + 1),
                        model ? title : title + doc.m_unitLabel);
    }

    const bool polar = doc.m_shownMask <= 0;
    const float pi = static_cast<float>(4 * std::atan(1.0));
    // The factor is 1/180, so an angle of 90 degrees becomes about 1.5708 radians.
    const float radiansPerUnit = pi * 0.0055555557f;
    const int16_t result = polar ? plot.DrawPolar(radiansPerUnit) : plot.DrawCartesian();
    // A stage without overlays stops here, but must still save the engine's state.
    if (!stage.DrawsOverlays()) {
        plot.SaveState();
        return result;
    }
    if (result == 0) DrawHalfLevelMarks(plot, pass.Context(), doc, polar, radiansPerUnit);
    // The reference pair only decides whether a mark is drawn, and a zero in either coordinate
    // suppresses it; the position comes from m_markX and m_markY.
    if (result == 0 && doc.m_window.m_refX != 0 && doc.m_window.m_refY != 0) {
        if (polar)
            plot.DrawPolarCursorMark(lab::RGB_BLACK, doc.m_window.m_markX, doc.m_window.m_markY);
        else
            plot.DrawCursorMark(cursorHeld ? lab::RGB_BLUE : lab::RGB_BLACK, doc.m_window.m_markX,
                                doc.m_window.m_markY);
    }
    if (doc.m_pFits) {
        PatternFitAdapter fits(*doc.m_pFits);
        for (int16_t f = 0; f < FITS; ++f) {
            if (!fits.FitShown(f) || !fits.FitDone(f)) continue;
            const lab::PlotPoint p1 = fits.Point1(f), p2 = fits.Point2(f);
            plot.DrawPointMark(lab::RGB_GREEN, p1.x, p1.y);
            plot.DrawPointMark(lab::RGB_GREEN, p2.x, p2.y);
            // Type 0 is drawn as a line from coefficients 1 and 0, in that order; other types are
            // drawn by the engine through the adapter.
            if (fits.FitType(f) == 0)
                plot.DrawFitLine(f, static_cast<float>(fits.Coefficient(f, 1)),
                                 static_cast<float>(fits.Coefficient(f, 0)));
            else
                plot.DrawFitCurve(f, fits);
        }
    }
    plot.SaveState();
    return result;
}

}  // namespace goniax
