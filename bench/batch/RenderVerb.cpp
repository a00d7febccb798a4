/*
 * Draws one graph of a document into an image or vector file without opening a window. RunRender
 * checks the arguments, loads the document, picks the graph and lets RenderPlotFile call back into
 * DrawBenchDocument. It returns 0 on success, 1 on a failure reported on stderr and 2 on wrong
 * usage.
 */
#include <cstdio>

#include "bench/batch/BatchVerbs.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/BenchPlotPainter.h"
#include "bench/shell/CVexApp.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/output/PlotFileRenderer.h"

namespace vex {
namespace {

constexpr QSize IMAGE_PIXELS(800, 601);

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

}  // namespace

int RunRender(const lab::CommandWords& args) {
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--graph")) {
        std::fputs("Usage: vex --render ENTREE.ban SORTIE.png|SORTIE.pdf|SORTIE.svg [--graph N]\n",
                   stderr);
        return 2;
    }
    // Declared before the document opened with it, so it is destroyed after it.
    CVexApp app;
    lab::FileResult result;
    const auto doc = CVexDoc::OpenDocument(app, args[0], &result);
    if (!doc) return Fail(result.OneLine());
    // The graph saved in the document is the default; --graph replaces it for this drawing only.
    int16_t graph = doc->m_graphType;
    if (args.size() == 4) {
        bool ok = false;
        const int n = QString::fromStdString(args[3]).toInt(&ok);
        // Checked as an int before the narrowing to int16_t, so a large number cannot wrap into
        // the valid range.
        if (!ok || n < 0 || n >= GRAPH_TYPES) return Fail("Numéro de graphe incorrect (0 à 4).");
        graph = static_cast<int16_t>(n);
    }
    const QSizeF page(doc->m_xMax - doc->m_xMin, doc->m_yMax - doc->m_yMin);
    std::string error;
    const bool written = lab::RenderPlotFile(
        lab::PathText(args[1]), IMAGE_PIXELS, page,
        [&](QPainter& painter, const lab::PlotMapping& mapping) {
            DrawBenchDocument(painter, *doc, graph, mapping);
        },
        &error);
    return written ? 0 : Fail(error);
}

}  // namespace vex
