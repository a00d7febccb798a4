/*
 * Draws a bench graph on the painter it is given, whether for screen or print. The document feeds
 * the plot engine through a source object, and the overlays follow only when the graph itself was
 * drawn and the stage asks for them.
 */
#include "bench/shell/BenchPlotPainter.h"

#include "bench/document/BenchPlotSource.h"
#include "bench/shell/DiodeConstruction.h"
#include "shared/plot/CPlot.h"

namespace vex {

const char* GraphTitle(int16_t graph) {
    switch (graph) {
        case GRAPH_P_I:
            return "BANC DE TEST LASER: P=f(Ilaser)";
        case GRAPH_P_V:
            return "BANC DE TEST LASER: P=f(Vlaser)";
        case GRAPH_V_I:
            return "BANC DE TEST LASER: Vlaser=f(Ilaser)";
        case GRAPH_P_T:
            return "PELTIER OFF: P=f(t)";
        case GRAPH_I_T:
            return "PELTIER OFF: Ilaser=f(t)";
        default:
            return nullptr;
    }
}

int16_t DrawBenchDocument(QPainter& painter, CVexDoc& doc, int16_t graph,
                          const lab::PlotMapping& mapping, const lab::DataWindow& zoom,
                          const lab::PlotStage& stage) {
    BenchPlotSource source(doc);
    lab::PlotPaintPass pass(painter, mapping, doc);
    lab::CPlot plot(pass.Context(), source, lab::BENCH_STYLE, pass.UnitsPerMm());
    plot.SetWindow(zoom.xMin, zoom.yMin, zoom.xMax, zoom.yMax);
    plot.SetStage(stage);
    // Stays 1 for a graph type without a title, which skips the drawing and the overlays.
    int16_t result = 1;
    if (const char* title = GraphTitle(graph)) result = plot.DrawCartesian(graph, title);
    if (result == 0 && stage.DrawsOverlays()) {
        // A zero in either reference coordinate means no mark; OnInitCoordinates relies on this to
        // hide it. The mark is blue while the graph set has a cursor, black otherwise.
        if (doc.m_window.m_refX != 0 && doc.m_window.m_refY != 0) {
            const bool cursor = doc.m_pGraphs && doc.m_pGraphs->HasCursor();
            plot.DrawCursorMark(cursor ? lab::RGB_BLUE : lab::RGB_BLACK, doc.m_window.m_markX,
                                doc.m_window.m_markY);
        }
        plot.DrawFits(graph);
        if (graph == GRAPH_P_I) DrawDiodeConstruction(plot, pass.Context(), doc);
    }
    plot.SaveState();
    return result;
}

}  // namespace vex
