#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/document/BenchTable.h"
#include "shared/core/ArchiveFwd.h"
#include "shared/fit/CLineTool.h"

namespace vex {

class CVexDoc;

// The graphs a bench document can draw, the flags of every point on every curve, the fits
// computed on the curves and a cursor stepping through table rows.
class CGraphSet {
public:
    // nRows rows of flags (the document's capacity), nCols table columns; everything undefined.
    CGraphSet(CVexDoc* doc, int16_t nRows, int16_t nCols);

    // Empties the document's table (first m_nRows rows, m_nCols columns), clears the flags and
    // the fit store.
    void ClearAll();
    void ClearFlags(uint8_t value);

    // Column accessors; a graph outside 0..7 or a curve outside 0..3 is taken as 0.
    uint8_t GetXColumn(int16_t graph, int16_t curve) const;
    uint8_t GetYColumn(int16_t graph, int16_t curve) const;
    const std::string& GetXName(int16_t graph, int16_t curve) const;
    const std::string& GetYName(int16_t graph, int16_t curve) const;
    void SetXColumn(int16_t graph, int16_t curve, uint8_t column, const std::string& name);
    void SetYColumn(int16_t graph, int16_t curve, uint8_t column, const std::string& name);

    // Flag of the point at row on (graph, curve). Out-of-range arguments read 0 and write
    // nothing, so a caller's slip cannot reach outside the flag table.
    uint8_t GetFlag(int16_t graph, int16_t curve, int16_t row) const;
    void SetFlag(int16_t graph, int16_t curve, int16_t row, uint8_t value);

    // Looks for the first row holding a value near x and a value near y (display units, any
    // columns) and puts the cursor on it.
    bool FindPoint(float x, float y, float tolerance);
    // Step the cursor one row back or forward, wrapping over m_rowCount, and reload its values.
    void CursorPrev();
    void CursorNext();
    bool HasCursor() const { return m_hasCursor == 1; }
    int16_t CursorRow() const { return m_cursorRow; }
    float CursorX() const { return m_cursorX; }
    float CursorY() const { return m_cursorY; }

    // Fit selection, in display units (table values times the axis multipliers); mode non-zero
    // adds, zero removes. Is (x, y) within tolerance of the segment from row to row + 1?
    bool HitSegment(float x, float y, int16_t row, uint8_t xCol, uint8_t yCol,
                    float tolerance) const;
    // Toggles the end row of the first segment of the curve hit by a click: +1 selected, -1
    // deselected, 0 nothing (always 0 in remove mode). Moves the cursor's row and columns.
    int16_t ToggleNearPoint(int mode, int16_t graph, int16_t curve, float x, float y,
                            float tolerance);
    // Selects (or deselects) the curve's points inside the rectangle, bounds included; returns
    // the signed number of rows that changed.
    int16_t SelectInRect(int mode, int16_t graph, int16_t curve, float x1, float y1, float x2,
                         float y2);

    // File part: curve definitions, flags of `capacity` rows, fit store. Reading leaves this
    // object unchanged unless the whole part is present and every column and fit type valid.
    void Serialize(lab::ArchiveWriter& ar, int16_t capacity) const;
    bool Serialize(lab::ArchiveReader& ar, int16_t capacity);

    CVexDoc* m_pDoc;
    std::shared_ptr<const lab::CLineTool> m_pLine = std::make_shared<const lab::CLineTool>();
    int16_t m_nRows;
    uint8_t m_xCol[GRAPHS][CURVES];
    uint8_t m_yCol[GRAPHS][CURVES];
    std::string m_xName[GRAPHS][CURVES];
    std::string m_yName[GRAPHS][CURVES];
    std::vector<uint8_t> m_flags;  // element row * 32 + graph * 4 + curve
    int32_t m_hasCursor = 0;
    int16_t m_nCols;
    int16_t m_cursorXCol = -1;
    int16_t m_cursorYCol = -1;
    int16_t m_cursorRow = -1;
    float m_cursorX;
    float m_cursorY;
    uint8_t m_fitType[GRAPHS][CURVES];
    int32_t m_fitShown[GRAPHS][CURVES];
    double m_coef[GRAPHS][CURVES][COEFS];

private:
    void ReloadCursor();
    static std::size_t FlagIndex(int graph, int curve, int row) {
        return static_cast<std::size_t>(row) * GRAPHS * CURVES +
               static_cast<std::size_t>(graph) * CURVES + static_cast<std::size_t>(curve);
    }
};

}  // namespace vex
