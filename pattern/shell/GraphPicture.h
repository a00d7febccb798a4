#pragma once

// The pattern view's graph for other programs: "Exporter en SVG..." and "Copier le
// graphique", drawn by the view's own paint pass at its size.

#include <QString>

#include <vector>

#include "shared/ui/output/GraphValuesText.h"
#include "shared/ui/output/PlotPicture.h"

namespace goniax {

class CVexDoc;
class CVexView;

// The curves the diagram shows (the ones ticked and holding measurements, and the model),
// curve 1 first, with the names the graph gives their axes.
std::vector<lab::ShownCurve> PatternShownCurves(const CVexDoc& doc);
// The view's paint pass, as the screen shows it.
lab::PaintFunction PatternViewPaint(CVexView& view);
// The tab-separated values of the shown curves.
QString PatternGraphValues(const CVexView& view);

void ExportPatternSvg(CVexView& view);
void CopyPatternGraph(CVexView& view);

}  // namespace goniax
