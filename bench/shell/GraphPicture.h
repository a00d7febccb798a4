#pragma once

// The bench view's graph for other programs: "Exporter en SVG..." and "Copier le graphique",
// drawn by the view's own paint pass at its size.

#include <QString>

#include <cstdint>
#include <vector>

#include "shared/ui/output/GraphValuesText.h"
#include "shared/ui/output/PlotPicture.h"

namespace vex {

class CVexDoc;
class CVexView;

// The curves of graph `graph` that have both columns defined, with their axis names.
std::vector<lab::ShownCurve> BenchShownCurves(CVexDoc& doc, int16_t graph);
// The view's paint pass, as the screen shows it.
lab::PaintFunction BenchViewPaint(CVexView& view);
// The tab-separated values of the view's current graph.
QString BenchGraphValues(const CVexView& view);

void ExportBenchSvg(CVexView& view);
void CopyBenchGraph(CVexView& view);

}  // namespace vex
