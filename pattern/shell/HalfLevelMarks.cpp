/*
 * Marks the half-intensity angles of the shown curves, taking the metrics afresh from the table at
 * each drawing, so the marks follow the data without being stored.
 */
#include "pattern/shell/HalfLevelMarks.h"

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/EmissionCurves.h"
#include "shared/plot/CPlotConstruction.h"

namespace goniax {

void DrawHalfLevelMarks(lab::CPlot& plot, lab::DrawContext& dc, const CVexDoc& doc, bool polar,
                        float radiansPerUnit) {
    if (!doc.m_window.m_halfLevelMarks) return;
    for (const lab::EmissionCurveResult& curve : ShownCurveResults(doc)) {
        const lab::EmissionMetrics& m = curve.values;
        if (m.outcome != lab::Outcome::Computed) continue;
        for (double angle : {m.half.left, m.half.right}) {
            // Each side is tested alone: a curve that falls to half level on one side only still
            // gets that mark.
            if (lab::IsNoValue(angle)) continue;
            if (polar)
                lab::DrawPolarRadius(plot, dc, lab::HALF_LEVEL_COLOUR, angle, m.peakIntensity,
                                     radiansPerUnit);
            else
                lab::DrawConstructionMark(plot, dc, lab::HALF_LEVEL_COLOUR, angle);
        }
    }
}

}  // namespace goniax
