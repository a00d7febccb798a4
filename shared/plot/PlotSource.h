#pragma once

#include <cstdint>
#include <string>

#include "shared/core/DrawingState.h"
#include "shared/plot/PageMap.h"

namespace lab {

// Point flag bits of the bench graph set.
inline constexpr uint8_t PF_HIDDEN = 0x01;
inline constexpr uint8_t PF_BARS = 0x02;
inline constexpr uint8_t PF_BLACK = 0x04;
inline constexpr uint8_t PF_EQUALSCALES = 0x08;
inline constexpr uint8_t PF_SELECTED = 0x10;

// Column value of an undefined bench curve.
inline constexpr int UNDEFINED_COLUMN = 255;

class BenchGraphSource;

// What the engine reads from a document: its drawing state, which it copies in and writes
// back, and its measurement table.
class PlotDocument {
public:
    virtual ~PlotDocument() = default;
    virtual DrawingState& State() = 0;
    // The document's row count (rows drawn and searched).
    virtual int RowCount() const = 0;
    // Rows the table really holds; the engine never reads beyond them.
    virtual int StoredRows() const = 0;
    // Floats per row.
    virtual int ColumnCount() const = 0;
    virtual float Value(int row, int column) const = 0;
    // Shown on the owner line where the style asks for it.
    virtual int DocumentNumber() const { return 0; }
    // The bench curve definitions, point flags and fits; none in the pattern program.
    virtual const BenchGraphSource* Graphs() const { return nullptr; }
};

// The bench graph set: per graph and curve, columns, axis names, point flags and fit.
class BenchGraphSource {
public:
    virtual ~BenchGraphSource() = default;
    virtual int XColumn(int graph, int curve) const = 0;  // UNDEFINED_COLUMN = no curve
    virtual int YColumn(int graph, int curve) const = 0;
    virtual std::string XName(int graph, int curve) const = 0;  // UTF-8
    virtual std::string YName(int graph, int curve) const = 0;
    virtual uint8_t Flag(int graph, int curve, int row) const = 0;
    virtual bool FitShown(int graph, int curve) const = 0;
    virtual int FitType(int graph, int curve) const = 0;                // 0 = straight line
    virtual double Coefficient(int graph, int curve, int k) const = 0;  // a0..a7
};

// The three fits of a pattern document, as drawn over its graph.
class PatternFitSource {
public:
    virtual ~PatternFitSource() = default;
    virtual bool FitShown(int fit) const = 0;
    virtual bool FitDone(int fit) const = 0;
    virtual int FitType(int fit) const = 0;  // 0 = straight line
    virtual double Coefficient(int fit, int k) const = 0;
    virtual PlotPoint Point1(int fit) const = 0;
    virtual PlotPoint Point2(int fit) const = 0;
    // Drawing a fit curve puts its picked points in increasing x order.
    virtual void SetPoints(int fit, PlotPoint first, PlotPoint second) = 0;
};

}  // namespace lab
