/*
 * Adapts a bench document to the two interfaces the plot engine reads, one for the table and one
 * for its graphs, with a single object serving as both. Nothing is copied, so each call sees the
 * document as it is then.
 */
#pragma once

#include "bench/document/CVexDoc.h"
#include "shared/plot/PlotSource.h"

namespace vex {

// What the plot engine reads from a bench document and its graph set.
class BenchPlotSource : public lab::PlotDocument, public lab::BenchGraphSource {
public:
    // Keeps a reference only: the document must outlive this object.
    explicit BenchPlotSource(CVexDoc& doc) : m_doc(doc) {}

    lab::DrawingState& State() override { return m_doc; }
    int RowCount() const override { return m_doc.m_rowCount; }
    int StoredRows() const override;
    int ColumnCount() const override { return TABLE_COLS; }
    // The row and column are not checked; they must lie inside the table.
    float Value(int row, int column) const override { return m_doc.Cell(row, column); }
    int DocumentNumber() const override { return m_doc.m_docIndex; }
    const lab::BenchGraphSource* Graphs() const override;

    int XColumn(int graph, int curve) const override;
    int YColumn(int graph, int curve) const override;
    std::string XName(int graph, int curve) const override;
    std::string YName(int graph, int curve) const override;
    uint8_t Flag(int graph, int curve, int row) const override;
    bool FitShown(int graph, int curve) const override;
    int FitType(int graph, int curve) const override;
    double Coefficient(int graph, int curve, int k) const override;

private:
    CVexDoc& m_doc;
};

}  // namespace vex
