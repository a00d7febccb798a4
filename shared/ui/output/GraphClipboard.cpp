/*
 * Paints a graph through one caller-supplied paint function, either into clipboard data or into an
 * SVG file. The clipboard path gathers every form in one QMimeData and gives it to the system
 * clipboard. The export path asks for a name, paints only once one is chosen, and reports a failed
 * write in a message box.
 */
#include "shared/ui/output/GraphClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <span>
#include <string>

#include "shared/core/FileIO.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/Prompt.h"

namespace lab {
namespace {

// Only marked for translation here; ExportGraphSvg translates it at run time, so the context must
// stay the same in both places.
constexpr const char* SVG_FILTER = QT_TRANSLATE_NOOP(
    "lab::GraphClipboard", "Images SVG (*.svg) | *.svg |Tous les fichiers (*.*) | *.* ||");

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// Runs `paint` three times, so it must draw the same thing on each call. The object returned has
// no owner yet: the caller must pass it on or delete it.
QMimeData* GraphMimeData(QSize pixels, const QString& title, const PaintFunction& paint,
                         const QString& values) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), PngBytes(PaintPlotImage(pixels, 1, paint)));
    // Scale 2 turns a 400 x 300 view into 800 x 600 pixels, while `paint` still works in 400 x 300
    // coordinates.
    data->setData(QString::fromLatin1(GRAPH_PNG_2X_TYPE),
                  PngBytes(PaintPlotImage(pixels, 2, paint)));
    data->setData(QString::fromLatin1(GRAPH_SVG_TYPE), PaintPlotSvg(pixels, title, paint));
    data->setText(values);
    return data;
}

void CopyGraph(QSize pixels, const QString& title, const PaintFunction& paint,
               const QString& values) {
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(GraphMimeData(pixels, title, paint, values));
}

QString ExportGraphSvg(QWidget* parent, const QString& baseName, QSize pixels,
                       const PaintFunction& paint) {
    const QString path = SaveFileName(
        parent, baseName + QStringLiteral(".svg"),
        QCoreApplication::translate("lab::GraphClipboard", SVG_FILTER), QStringLiteral("svg"));
    // No name was chosen: nothing is painted and no message appears.
    if (path.isEmpty()) return QString();
    const QByteArray svg = PaintPlotSvg(pixels, QFileInfo(path).completeBaseName(), paint);
    std::string reason;
    // Only a view of the bytes: `svg` must outlive the write.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(svg.constData()),
                                         static_cast<std::size_t>(svg.size()));
    if (WriteFileAtomically(PathBytes(path), bytes, &reason)) return path;
    MessageBox(
        QCoreApplication::translate("lab::GraphClipboard", "L'écriture du fichier a échoué.") +
            (reason.empty() ? QString()
                            : QStringLiteral(" (%1)").arg(QString::fromStdString(reason))),
        Buttons::Ok, Icon::Error, parent);
    return QString();
}

}  // namespace lab
