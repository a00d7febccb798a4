#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "shared/core/NoValue.h"
#include "shared/plot/PlotSource.h"

namespace labtest {

// A document for the engine: a table of NO_VALUE cells with a frame centred on 0.
class TableDocument : public lab::PlotDocument {
public:
    TableDocument(int rows, int columns, float width, float height)
        : m_rows(rows),
          m_columns(columns),
          m_cells(static_cast<std::size_t>(rows) * columns, lab::NO_VALUE) {
        // A width of 280 and a height of 195 give a frame of -140..140 by -97.5..97.5. A plot that
        // saves its state replaces these limits.
        m_state.m_xMin = -width / 2;
        m_state.m_xMax = width / 2;
        m_state.m_yMin = -height / 2;
        m_state.m_yMax = height / 2;
        // The reported row count starts equal to the stored rows but is a separate public field,
        // so a test can lower it without resizing the table.
        m_rowCount = rows;
    }

    lab::DrawingState& State() override { return m_state; }
    int RowCount() const override { return m_rowCount; }
    int StoredRows() const override { return m_rows; }
    int ColumnCount() const override { return m_columns; }
    float Value(int row, int column) const override {
        // Cells are stored row by row: with 10 columns, row 2, column 1 is element 21.
        return m_cells[static_cast<std::size_t>(row) * m_columns + column];
    }
    int DocumentNumber() const override { return m_number; }
    const lab::BenchGraphSource* Graphs() const override { return m_graphs; }

    // Writable access to the same element that Value reads. The table is not resized after
    // construction, so the reference stays valid as long as the document does.
    float& Cell(int row, int column) {
        return m_cells[static_cast<std::size_t>(row) * m_columns + column];
    }
    // Fills column pair (xc, yc) from row 0 on.
    void Fill(int xc, int yc, const std::vector<std::pair<float, float>>& points) {
        // The list must not be longer than the stored rows. Rows past its end keep their old
        // contents, so a shorter second fill leaves the tail of the first.
        for (std::size_t i = 0; i < points.size(); ++i) {
            Cell(static_cast<int>(i), xc) = points[i].first;
            Cell(static_cast<int>(i), yc) = points[i].second;
        }
    }

    lab::DrawingState m_state;
    int m_rowCount;
    int m_number = 0;
    // Not owned: the graph set has to outlive its use through this document. Null means that no
    // graphs are attached.
    const lab::BenchGraphSource* m_graphs = nullptr;

private:
    int m_rows;
    int m_columns;
    std::vector<float> m_cells;
};

// A bench graph set held in plain arrays: 8 graphs of 4 curves.
class TableGraphs : public lab::BenchGraphSource {
public:
    // Each row holds 32 flags, 8 graphs times 4 curves, all cleared at first.
    explicit TableGraphs(int rows) : m_flags(static_cast<std::size_t>(rows) * 32, 0), m_rows(rows) {
        for (auto& g : m_x)
            for (int& c : g) c = lab::UNDEFINED_COLUMN;
        for (auto& g : m_y)
            for (int& c : g) c = lab::UNDEFINED_COLUMN;
        for (auto& g : m_coef)
            for (auto& c : g)
                for (double& a : c) a = lab::NO_VALUE;
    }

    // Sets columns and names only; flags, fit type and coefficients of the curve are left as they
    // were.
    void Define(int graph, int curve, int xc, const std::string& xName, int yc,
                const std::string& yName) {
        m_x[graph][curve] = xc;
        m_y[graph][curve] = yc;
        m_xName[graph][curve] = xName;
        m_yName[graph][curve] = yName;
    }
    uint8_t& FlagRef(int graph, int curve, int row) {
        // Graph 2, curve 3, row 1 is element 32 + 8 + 3 = 43. Unlike Flag, this does not check the
        // row.
        return m_flags[static_cast<std::size_t>(row) * 32 + graph * 4 + curve];
    }

    int XColumn(int graph, int curve) const override { return m_x[graph][curve]; }
    int YColumn(int graph, int curve) const override { return m_y[graph][curve]; }
    std::string XName(int graph, int curve) const override { return m_xName[graph][curve]; }
    std::string YName(int graph, int curve) const override { return m_yName[graph][curve]; }
    uint8_t Flag(int graph, int curve, int row) const override {
        // Rows past the stored ones read as unflagged, so a document with more rows than this set
        // can still be drawn.
        return row < m_rows ? m_flags[static_cast<std::size_t>(row) * 32 + graph * 4 + curve] : 0;
    }
    bool FitShown(int graph, int curve) const override { return m_shown[graph][curve]; }
    int FitType(int graph, int curve) const override { return m_type[graph][curve]; }
    double Coefficient(int graph, int curve, int k) const override {
        return m_coef[graph][curve][k];
    }

    int m_x[8][4];
    int m_y[8][4];
    std::string m_xName[8][4];
    std::string m_yName[8][4];
    bool m_shown[8][4] = {};
    int m_type[8][4] = {};
    double m_coef[8][4][8];

private:
    std::vector<uint8_t> m_flags;
    int m_rows;
};

// Three fits of a pattern document.
class TableFits : public lab::PatternFitSource {
public:
    TableFits() {
        for (auto& f : m_coef)
            for (double& a : f) a = lab::NO_VALUE;
        for (auto& p : m_p1) p = {lab::NO_VALUE, lab::NO_VALUE};
        for (auto& p : m_p2) p = {lab::NO_VALUE, lab::NO_VALUE};
    }
    bool FitShown(int fit) const override { return m_shown[fit]; }
    bool FitDone(int fit) const override { return m_done[fit]; }
    int FitType(int fit) const override { return m_type[fit]; }
    double Coefficient(int fit, int k) const override { return m_coef[fit][k]; }
    lab::PlotPoint Point1(int fit) const override { return m_p1[fit]; }
    lab::PlotPoint Point2(int fit) const override { return m_p2[fit]; }
    // The one call through which the engine can write into the fits; tests can read the result
    // from m_p1 and m_p2.
    void SetPoints(int fit, lab::PlotPoint a, lab::PlotPoint b) override {
        m_p1[fit] = a;
        m_p2[fit] = b;
    }

    // Fits start as shown but not done, so a test has to set m_done for the fits it wants treated
    // as complete.
    bool m_shown[3] = {true, true, true};
    bool m_done[3] = {};
    int m_type[3] = {};
    double m_coef[3][8];
    lab::PlotPoint m_p1[3];
    lab::PlotPoint m_p2[3];
};

}  // namespace labtest
