#include "shared/ui/output/PlotPicture.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace lab {
namespace {

// The generator writes the document's width and height in millimetres, rounded, so that a
// renderer would make it a pixel wider and taller than the drawing; they are given in pixels
// instead, the size of the view box.
QByteArray WithPixelSize(QByteArray svg, QSize pixels) {
    const qsizetype start = svg.indexOf("<svg");
    const qsizetype end = start < 0 ? -1 : svg.indexOf('>', start);
    if (end < 0) return svg;
    QString root = QString::fromUtf8(svg.mid(start, end - start));
    root.replace(QRegularExpression(QStringLiteral(" width=\"[^\"]*\"")),
                 QStringLiteral(" width=\"%1px\"").arg(pixels.width()));
    root.replace(QRegularExpression(QStringLiteral(" height=\"[^\"]*\"")),
                 QStringLiteral(" height=\"%1px\"").arg(pixels.height()));
    return svg.left(start) + root.toUtf8() + svg.mid(end);
}

}  // namespace

QImage PaintPlotImage(QSize pixels, double scale, const PaintFunction& paint) {
    QImage image(pixels * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
    return image;
}

QByteArray PaintPlotSvg(QSize pixels, const QString& title, const PaintFunction& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(pixels);
    generator.setViewBox(QRect(QPoint(0, 0), pixels));
    generator.setTitle(title);
    {
        QPainter painter(&generator);
        // A white page as in the other forms: an SVG has no background of its own.
        painter.fillRect(QRect(QPoint(0, 0), pixels), Qt::white);
        paint(painter);
    }
    return WithPixelSize(bytes, pixels);
}

}  // namespace lab
