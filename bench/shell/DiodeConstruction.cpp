/*
 * Fits the shown series again at each drawing and overlays the lines on the plot; no result is
 * kept here, so they follow the table and the chosen method.
 */
#include "bench/shell/DiodeConstruction.h"

#include <algorithm>

#include "shared/fit/DiodeCharacteristics.h"
#include "shared/plot/CPlotConstruction.h"

namespace vex {

void DrawDiodeConstruction(lab::CPlot& plot, lab::DrawContext& dc, const CVexDoc& doc) {
    if (!doc.m_analysis.construction) return;
    for (int s = 0; s < 3; ++s) {
        // The curve selection hides a series by flagging all of its points.
        if (doc.m_pGraphs &&
            (doc.m_pGraphs->GetFlag(GRAPH_P_I, static_cast<int16_t>(s), 0) & PF_HIDDEN))
            continue;
        // Series 0, 1 and 2 start at table columns 0, 3 and 6.
        const auto points = lab::SeriesPoints(doc.m_values, TABLE_COLS, doc.m_rowCount, 3 * s);
        if (points.empty()) continue;
        const lab::DiodeCharacteristics ch = lab::ComputeDiodeCharacteristics(points);
        // Such a series counts as not lasing and gets neither lines nor mark.
        if (ch.lasingStart <= 0) continue;
        const double first = points.front().current, last = points.back().current;
        double crossing = last;
        if (!lab::CrossLines(ch.below, ch.lasing, crossing)) crossing = last;
        // Keeps the end of the lower line within the measured currents. std::clamp needs first <=
        // last, so the points have to run from low to high current.
        crossing = std::clamp(crossing, first, last);
        lab::DrawConstructionLine(plot, dc, lab::CONSTRUCTION_COLOUR, ch.below.slope,
                                  ch.below.intercept, first, crossing);
        // The lasing line reaches down to P = 0, where the extrapolation reads the threshold.
        const double foot =
            ch.lasing.slope != 0.0 ? -ch.lasing.intercept / ch.lasing.slope : crossing;
        // For a slope of 0.5 and an intercept of -10, foot is 10 / 0.5 = 20. Starting at the
        // smaller of foot and crossing makes the line cover both.
        lab::DrawConstructionLine(plot, dc, lab::CONSTRUCTION_COLOUR, ch.lasing.slope,
                                  ch.lasing.intercept, std::min(foot, crossing), last);
        // The method's enum value is the index, so the enum and the threshold array must keep the
        // same order.
        const lab::Measure& ith = ch.threshold[static_cast<int>(doc.m_analysis.method)];
        if (ith.Ok()) lab::DrawConstructionMark(plot, dc, lab::CONSTRUCTION_COLOUR, ith.value);
    }
}

}  // namespace vex
