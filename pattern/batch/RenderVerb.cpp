/*
 * Draws a document into an image or vector file without opening a window: it loads the document,
 * derives the page from its axis limits and lets the file renderer call back into the diagram's
 * painter. Wrong usage returns 2, a failed load or write returns 1 with the reason on standard
 * error, and success returns 0.
 */
#include <cstdio>

#include "pattern/batch/BatchVerbs.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/PatternPlotPainter.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/output/PlotFileRenderer.h"

namespace goniax {
namespace {

// The view's client area: the document's frame size plus the 4-pixel border.
constexpr QSize IMAGE_PIXELS(804, 561);

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

}  // namespace

int RunRender(const lab::CommandWords& args) {
    if (args.size() != 2) {
        std::fputs("Usage: goniax --render ENTREE.dia SORTIE.png|SORTIE.pdf|SORTIE.svg\n", stderr);
        return 2;
    }
    CVexApp app;
    lab::FileResult result;
    const auto doc = CVexDoc::OpenDocument(app, args[0], &result);
    if (!doc) return Fail(result.OneLine());
    // The page is measured in the document's own axis units, not in pixels.
    const QSizeF page(doc->m_xMax - doc->m_xMin, doc->m_yMax - doc->m_yMin);
    std::string error;
    const bool written = lab::RenderPlotFile(
        lab::PathText(args[1]), IMAGE_PIXELS, page,
        [&](QPainter& painter, const lab::PlotMapping& mapping) {
            DrawPatternDocument(painter, *doc, mapping);
        },
        &error);
    return written ? 0 : Fail(error);
}

}  // namespace goniax
