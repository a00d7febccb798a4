#pragma once

#include <QPainter>

#include <cstdint>

#include "bench/document/CVexDoc.h"
#include "shared/plot/DataWindow.h"
#include "shared/plot/PlotStage.h"
#include "shared/ui/output/QtDrawContext.h"

namespace vex {

// Title of a graph type, or nullptr for a type that draws nothing.
const char* GraphTitle(int16_t graph);

// One paint or print pass of a bench document, as its view draws it: graph `graph` with the
// view's zoom window, the marked point (when the reference position is set) and the fits; the
// engine's geometry is then saved into the document. Returns 0 when the graph was drawn, 1 when
// there was nothing to draw (or the graph type is unknown). A stage other than the whole
// draws only that part (see lab::PlotStage).
int16_t DrawBenchDocument(QPainter& painter, CVexDoc& doc, int16_t graph,
                          const lab::PlotMapping& mapping,
                          const lab::DataWindow& zoom = lab::DataWindow(),
                          const lab::PlotStage& stage = lab::PlotStage());

}  // namespace vex
