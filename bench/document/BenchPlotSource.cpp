/*
 * Answers the plot engine's questions by forwarding them to the document's graph set, after
 * bringing graph and curve numbers into range. Graphs must be asked first: it gives null when the
 * document has no graph set, and the lookups below dereference that set without testing it.
 */
#include "bench/document/BenchPlotSource.h"

namespace vex {
namespace {

// The graph set's own rule for its column accessors, used for every lookup here.
int Graph(int graph) {
    // An outside number becomes 0 and not the nearest valid one. The fit lookups index the arrays
    // directly, so without this they would read past the ends.
    return graph < 0 || graph >= GRAPHS ? 0 : graph;
}
int Curve(int curve) {
    return curve < 0 || curve >= CURVES ? 0 : curve;
}

}  // namespace

// Counts the rows held in memory, which can differ from the document's m_rowCount.
int BenchPlotSource::StoredRows() const {
    return static_cast<int>(m_doc.m_values.size() / TABLE_COLS);
}

const lab::BenchGraphSource* BenchPlotSource::Graphs() const {
    return m_doc.m_pGraphs ? this : nullptr;
}

int BenchPlotSource::XColumn(int graph, int curve) const {
    return m_doc.m_pGraphs->GetXColumn(static_cast<int16_t>(Graph(graph)),
                                       static_cast<int16_t>(Curve(curve)));
}

int BenchPlotSource::YColumn(int graph, int curve) const {
    return m_doc.m_pGraphs->GetYColumn(static_cast<int16_t>(Graph(graph)),
                                       static_cast<int16_t>(Curve(curve)));
}

std::string BenchPlotSource::XName(int graph, int curve) const {
    return m_doc.m_pGraphs->GetXName(static_cast<int16_t>(Graph(graph)),
                                     static_cast<int16_t>(Curve(curve)));
}

std::string BenchPlotSource::YName(int graph, int curve) const {
    return m_doc.m_pGraphs->GetYName(static_cast<int16_t>(Graph(graph)),
                                     static_cast<int16_t>(Curve(curve)));
}

// The row is only narrowed to 16 bits, not brought into range as the graph and curve are.
uint8_t BenchPlotSource::Flag(int graph, int curve, int row) const {
    return m_doc.m_pGraphs->GetFlag(static_cast<int16_t>(Graph(graph)),
                                    static_cast<int16_t>(Curve(curve)), static_cast<int16_t>(row));
}

bool BenchPlotSource::FitShown(int graph, int curve) const {
    return m_doc.m_pGraphs->m_fitShown[Graph(graph)][Curve(curve)] != 0;
}

int BenchPlotSource::FitType(int graph, int curve) const {
    return m_doc.m_pGraphs->m_fitType[Graph(graph)][Curve(curve)];
}

// k is used as given, so the caller must keep it within the coefficients of one curve.
double BenchPlotSource::Coefficient(int graph, int curve, int k) const {
    return m_doc.m_pGraphs->m_coef[Graph(graph)][Curve(curve)][k];
}

}  // namespace vex
