/*
 * Lets the plot engine work on a pattern document through two thin adapters, one over the document
 * and one over its fit set. Both hold references and copy no table or fit, so a read sees the
 * current values and the document must outlive them. Writes come back through State() and
 * SetPoints.
 */
#pragma once

#include "pattern/document/CVexDoc.h"
#include "shared/plot/PlotSource.h"

namespace goniax {

// What the plot engine reads from a pattern document: drawing state and table.
class PatternPlotSource : public lab::PlotDocument {
public:
    explicit PatternPlotSource(CVexDoc& doc) : m_doc(doc) {}

    lab::DrawingState& State() override { return m_doc; }
    int RowCount() const override { return m_doc.m_rowCount; }
    // Counts the rows the table has room for, 5000 cells / 10 = 500, while RowCount gives the rows
    // in use.
    int StoredRows() const override {
        return static_cast<int>(m_doc.m_values.size() / TABLE_STRIDE);
    }
    // The table's stride, whatever m_nCols says.
    int ColumnCount() const override { return TABLE_STRIDE; }
    float Value(int row, int column) const override { return m_doc.Cell(row, column); }
    int DocumentNumber() const override { return m_doc.m_docNumber; }

private:
    CVexDoc& m_doc;
};

// The document's three fits, as the fit overlays read and reorder them.
class PatternFitAdapter : public lab::PatternFitSource {
public:
    explicit PatternFitAdapter(CFitSet& fits) : m_fits(fits) {}

    bool FitShown(int fit) const override { return m_fits.m_fitShown[Fit(fit)] != 0; }
    bool FitDone(int fit) const override { return m_fits.m_fitDone[Fit(fit)] != 0; }
    int FitType(int fit) const override { return m_fits.m_fitType[Fit(fit)]; }
    double Coefficient(int fit, int k) const override { return m_fits.m_coef[Fit(fit)][k]; }
    lab::PlotPoint Point1(int fit) const override {
        return {m_fits.m_point1[Fit(fit)][0], m_fits.m_point1[Fit(fit)][1]};
    }
    lab::PlotPoint Point2(int fit) const override {
        return {m_fits.m_point2[Fit(fit)][0], m_fits.m_point2[Fit(fit)][1]};
    }
    void SetPoints(int fit, lab::PlotPoint first, lab::PlotPoint second) override;

private:
    // Keeps the index inside the arrays: -1 and 3 both become 0, the first fit.
    static int Fit(int fit) { return fit < 0 || fit >= FITS ? 0 : fit; }
    CFitSet& m_fits;
};

}  // namespace goniax
