/*
 * Renders one drawing pass to a file whose format is chosen by the path's extension, in either
 * case. PNG and SVG share a screen mapping built from the page size in millimetres, while PDF uses
 * a print mapping at the writer's resolution. Each format is built whole in memory before Write
 * puts it on disk, so a failed encoding leaves the target file untouched.
 */
#include "shared/ui/output/PlotFileRenderer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <span>
#include <vector>

#include "shared/core/FileIO.h"
#include "shared/core/PngEncoder.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/output/PlotPicture.h"

namespace lab {
namespace {

constexpr int PDF_DOTS_PER_INCH = 1200;
// Room around the drawing on a PDF page, so the frame's pen, centred on the page's edges,
// is printed whole.
constexpr double PDF_MARGIN_MM = 0.5;

// `error` may be null, in which case only the return value tells of the failure. The system's
// reason is added in parentheses when there is one.
bool Write(const QString& path, std::span<const uint8_t> data, std::string* error) {
    std::string reason;
    if (WriteFileAtomically(PathBytes(path), data, &reason)) return true;
    if (error)
        *error = "L'écriture du fichier a échoué." + (reason.empty() ? "" : " (" + reason + ")");
    return false;
}

}  // namespace

bool RenderPlotFile(const QString& path, QSize pixels, QSizeF pageMm, const PlotPassFunction& draw,
                    std::string* error) {
    if (path.endsWith(".png", Qt::CaseInsensitive) || path.endsWith(".svg", Qt::CaseInsensitive)) {
        // The frame covers the whole page from 0, so a `pageMm` of 200 x 100 maps x 0..200 and y
        // 0..100 onto `pixels`.
        DrawingState frame;
        frame.m_xMin = 0;
        frame.m_xMax = static_cast<float>(pageMm.width());
        frame.m_yMin = 0;
        frame.m_yMax = static_cast<float>(pageMm.height());
        const PlotMapping mapping = ScreenPlotMapping(pixels.width(), pixels.height(), frame);
        // Captures by reference, which holds because the painting is done before this block
        // returns.
        const PaintFunction paint = [&](QPainter& painter) { draw(painter, mapping); };
        if (path.endsWith(".svg", Qt::CaseInsensitive)) {
            // The title is the file name without its last suffix: "run.2.svg" gives "run.2".
            const QByteArray svg = PaintPlotSvg(pixels, QFileInfo(path).completeBaseName(), paint);
            return Write(path,
                         {reinterpret_cast<const uint8_t*>(svg.constData()),
                          static_cast<std::size_t>(svg.size())},
                         error);
        }
        const QImage image = PaintPlotImage(pixels, 1, paint);
        std::vector<uint8_t> png;
        // Points into `image`, which must stay alive and unchanged until the encoding is done. The
        // row stride comes from the image itself.
        const PixelRows rows{reinterpret_cast<const uint32_t*>(image.constBits()), image.width(),
                             image.height(), static_cast<std::size_t>(image.bytesPerLine())};
        if (!EncodePng(rows, &png)) {
            if (error) *error = "L'écriture du fichier a échoué.";
            return false;
        }
        return Write(path, png, error);
    }
    if (path.endsWith(".pdf", Qt::CaseInsensitive)) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner block ends the painter, then the writer, before `bytes` is read: the PDF
            // is complete only once painting has ended.
            QPdfWriter writer(&buffer);
            writer.setResolution(PDF_DOTS_PER_INCH);
            // A 200 x 100 mm drawing gets a page of 201 x 101 mm.
            const QSizeF page(pageMm.width() + 2 * PDF_MARGIN_MM,
                              pageMm.height() + 2 * PDF_MARGIN_MM);
            // The layout's own margins are zero, so the painter starts at the page corner and the
            // translation below is the only offset.
            writer.setPageLayout(QPageLayout(QPageSize(page, QPageSize::Millimeter),
                                             QPageLayout::Portrait, QMarginsF()));
            QPainter painter(&writer);
            // Millimetres to dots: 0.5 * 1200 / 25.4 is about 23.6.
            const double margin = PDF_MARGIN_MM * writer.resolution() / 25.4;
            painter.translate(margin, margin);
            draw(painter, PrintPlotMapping(writer.resolution()));
        }
        return Write(path,
                     {reinterpret_cast<const uint8_t*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size())},
                     error);
    }
    // Reached with no known extension, before anything is drawn or written.
    if (error) *error = "Format de sortie inattendu (png, pdf ou svg).";
    return false;
}

}  // namespace lab
