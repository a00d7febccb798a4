#pragma once

#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <string>

#include "shared/ui/output/QtDrawContext.h"

namespace lab {

// Draws one pass into a file: a .png or an .svg of `pixels` through the screen mapping of a
// frame of `pageMm`, or a .pdf page printed at true size: `pageMm` and a half-millimetre margin all
// round, so that the frame's edges are printed whole. On failure returns false with a French
// message in *error.
using PlotPassFunction = std::function<void(QPainter&, const PlotMapping&)>;
bool RenderPlotFile(const QString& path, QSize pixels, QSizeF pageMm, const PlotPassFunction& draw,
                    std::string* error);

}  // namespace lab
