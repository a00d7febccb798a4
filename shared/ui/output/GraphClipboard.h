#pragma once

// The graph of a view handed to other programs: copied to the clipboard ("Copier le
// graphique") or written to an SVG file ("Exporter en SVG...").
//
// The clipboard carries, in one QMimeData: "image/png" at the view's size, GRAPH_PNG_2X_TYPE
// with the same drawing at twice the pixels for HiDPI documents (a second type, so that a
// program that only knows "image/png" pastes the drawing at the size it had on screen),
// "image/svg+xml", and the shown curves' values as "text/plain" (GraphValuesText.h).

#include <QString>

#include "shared/ui/output/PlotPicture.h"

class QMimeData;
class QWidget;

namespace lab {

inline constexpr const char* GRAPH_PNG_2X_TYPE = "image/x-png-2x";
inline constexpr const char* GRAPH_SVG_TYPE = "image/svg+xml";

QMimeData* GraphMimeData(QSize pixels, const QString& title, const PaintFunction& paint,
                         const QString& values);

// Puts GraphMimeData on the system clipboard.
void CopyGraph(QSize pixels, const QString& title, const PaintFunction& paint,
               const QString& values);

// Asks for a file name over `parent` (suggesting `baseName`.svg) and writes the drawing there;
// a failure is shown in a message box. Returns the path written, empty when nothing was.
QString ExportGraphSvg(QWidget* parent, const QString& baseName, QSize pixels,
                       const PaintFunction& paint);

}  // namespace lab
