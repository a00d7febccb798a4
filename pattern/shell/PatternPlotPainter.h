#pragma once

#include <QPainter>

#include <cstdint>

#include "pattern/document/CVexDoc.h"
#include "shared/plot/DataWindow.h"
#include "shared/plot/PlotStage.h"
#include "shared/ui/output/QtDrawContext.h"

namespace goniax {

inline constexpr const char* DIAGRAM_TITLE = "DIAGRAMME D'EMISSION";

// One paint or print pass of a pattern document, as its view draws it: the shown curves as a
// cartesian graph (m_shownMask > 0) or a polar diagram, the marked point when the reference
// position is set (blue when the view's point cursor holds a point, in cartesian mode), the
// picked points and fits, then the engine's geometry saved into the document. Returns 0 when
// the graph was drawn, 1 when there was nothing to draw. A stage other than the whole draws
// only that part (see lab::PlotStage).
int16_t DrawPatternDocument(QPainter& painter, CVexDoc& doc, const lab::PlotMapping& mapping,
                            const lab::DataWindow& zoom = lab::DataWindow(),
                            bool cursorHeld = false,
                            const lab::PlotStage& stage = lab::PlotStage());

}  // namespace goniax
