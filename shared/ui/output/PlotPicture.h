#pragma once

// One drawing pass painted into a picture in memory: a raster image on white, or an SVG
// document. The same pass feeds the files (PlotFileRenderer.h) and the clipboard
// (GraphClipboard.h), so every form shows the same drawing.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <functional>

namespace lab {

using PaintFunction = std::function<void(QPainter&)>;

// `pixels` logical pixels drawn at `scale` device pixels each: the image is pixels × scale
// and carries that device pixel ratio, so a 2× image shows at the same size on a HiDPI screen.
QImage PaintPlotImage(QSize pixels, double scale, const PaintFunction& paint);

// An SVG document of `pixels` user units, on a white background, titled `title`.
QByteArray PaintPlotSvg(QSize pixels, const QString& title, const PaintFunction& paint);

}  // namespace lab
