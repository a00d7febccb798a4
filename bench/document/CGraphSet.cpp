/*
 * Keeps a bench document's curve definitions, point flags, fit store and row cursor, while the
 * measured values stay in the document's table and are reached through m_pDoc. Column and name
 * accessors redirect a bad index to 0, whereas flag accessors ignore the request. FindPoint places
 * the cursor, and CursorPrev and CursorNext then step it, doing nothing while its columns are
 * unset. Writing and reading walk the same three blocks in the same order, so a change to one must
 * be mirrored in the other.
 */
#include "bench/document/CGraphSet.h"

#include <algorithm>
#include <cmath>

#include "bench/document/CVexDoc.h"
#include "shared/core/Archive.h"
#include "shared/core/NoValue.h"

namespace vex {
namespace {

int ClampGraph(int16_t graph) {
    return graph >= 0 && graph < GRAPHS ? graph : 0;
}
int ClampCurve(int16_t curve) {
    return curve >= 0 && curve < CURVES ? curve : 0;
}

// Accepts 0 to 11 and 255. The values 12 to 254 name no table column, so the setters ignore them
// and reading a file fails on them.
bool ValidColumn(uint8_t column) {
    return column < TABLE_COLS || column == NO_COLUMN;
}

}  // namespace

// The flag vector holds one byte per point: 50 rows give 50 * 8 * 4 = 1600 elements. A negative
// nRows gives an empty vector instead of a huge size from the cast.
CGraphSet::CGraphSet(CVexDoc* doc, int16_t nRows, int16_t nCols)
    : m_pDoc(doc),
      m_nRows(nRows),
      m_flags(static_cast<std::size_t>(nRows > 0 ? nRows : 0) * GRAPHS * CURVES, 0),
      m_nCols(nCols),
      m_cursorX(lab::NO_VALUE),
      m_cursorY(lab::NO_VALUE) {
    for (int g = 0; g < GRAPHS; ++g) {
        for (int c = 0; c < CURVES; ++c) {
            m_xCol[g][c] = NO_COLUMN;
            m_yCol[g][c] = NO_COLUMN;
            m_fitType[g][c] = 0;
            m_fitShown[g][c] = 0;
            for (double& a : m_coef[g][c]) a = lab::NO_VALUE;
        }
    }
}

// Column assignments, axis names and the cursor survive, so the graphs stay defined over the
// emptied table. Without a document only the flags and fits are cleared.
void CGraphSet::ClearAll() {
    if (m_pDoc) {
        // Both limits are capped by the table's fixed size, because m_nRows and m_nCols come from
        // the constructor's caller and could exceed it.
        const int rows = std::min<int>(m_nRows, TABLE_ROWS);
        const int cols = std::min<int>(m_nCols, TABLE_COLS);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) m_pDoc->Cell(r, c) = lab::NO_VALUE;
    }
    ClearFlags(0);
    for (int g = 0; g < GRAPHS; ++g) {
        for (int c = 0; c < CURVES; ++c) {
            m_fitType[g][c] = 0;
            m_fitShown[g][c] = 0;
            for (double& a : m_coef[g][c]) a = lab::NO_VALUE;
        }
    }
}

void CGraphSet::ClearFlags(uint8_t value) {
    std::fill(m_flags.begin(), m_flags.end(), value);
}

uint8_t CGraphSet::GetXColumn(int16_t graph, int16_t curve) const {
    return m_xCol[ClampGraph(graph)][ClampCurve(curve)];
}

uint8_t CGraphSet::GetYColumn(int16_t graph, int16_t curve) const {
    return m_yCol[ClampGraph(graph)][ClampCurve(curve)];
}

const std::string& CGraphSet::GetXName(int16_t graph, int16_t curve) const {
    return m_xName[ClampGraph(graph)][ClampCurve(curve)];
}

const std::string& CGraphSet::GetYName(int16_t graph, int16_t curve) const {
    return m_yName[ClampGraph(graph)][ClampCurve(curve)];
}

void CGraphSet::SetXColumn(int16_t graph, int16_t curve, uint8_t column, const std::string& name) {
    // A bad column leaves the name alone as well, so number and name keep describing the same
    // column.
    if (!ValidColumn(column)) return;
    m_xCol[ClampGraph(graph)][ClampCurve(curve)] = column;
    m_xName[ClampGraph(graph)][ClampCurve(curve)] = name;
}

void CGraphSet::SetYColumn(int16_t graph, int16_t curve, uint8_t column, const std::string& name) {
    if (!ValidColumn(column)) return;
    m_yCol[ClampGraph(graph)][ClampCurve(curve)] = column;
    m_yName[ClampGraph(graph)][ClampCurve(curve)] = name;
}

uint8_t CGraphSet::GetFlag(int16_t graph, int16_t curve, int16_t row) const {
    if (graph < 0 || graph >= GRAPHS || curve < 0 || curve >= CURVES || row < 0 || row >= m_nRows)
        return 0;
    return m_flags[FlagIndex(graph, curve, row)];
}

void CGraphSet::SetFlag(int16_t graph, int16_t curve, int16_t row, uint8_t value) {
    if (graph < 0 || graph >= GRAPHS || curve < 0 || curve >= CURVES || row < 0 || row >= m_nRows)
        return;
    m_flags[FlagIndex(graph, curve, row)] = value;
}

// Each row is searched twice, for the first column fitting x and for the first fitting y, which
// may be the same column. With m_unitX = 2 a cell of 5 is compared as 10, so x = 10.1 matches at a
// tolerance of 0.2. A miss resets the cursor.
bool CGraphSet::FindPoint(float x, float y, float tolerance) {
    const int rows = std::min<int>(m_pDoc->m_rowCount, TABLE_ROWS);
    const int cols = std::min<int>(m_nCols, TABLE_COLS);
    auto near = [&](float cell, float unit, float target) {
        // The empty marker is tested before scaling, since afterwards it would be compared like a
        // measurement.
        return cell != lab::NO_VALUE && std::fabs(cell * unit - target) < tolerance;
    };
    for (int r = 0; r < rows; ++r) {
        int cx = 0;
        while (cx < cols && !near(m_pDoc->Cell(r, cx), m_pDoc->m_unitX, x)) ++cx;
        if (cx == cols) continue;
        int cy = 0;
        while (cy < cols && !near(m_pDoc->Cell(r, cy), m_pDoc->m_unitY, y)) ++cy;
        if (cy == cols) continue;
        m_cursorXCol = static_cast<int16_t>(cx);
        m_cursorYCol = static_cast<int16_t>(cy);
        m_cursorRow = static_cast<int16_t>(r);
        // The cursor keeps raw table values; the units serve only for the comparison.
        m_cursorX = m_pDoc->Cell(r, cx);
        m_cursorY = m_pDoc->Cell(r, cy);
        m_hasCursor = 1;
        return true;
    }
    m_cursorXCol = m_cursorYCol = m_cursorRow = -1;
    m_cursorX = m_cursorY = lab::NO_VALUE;
    m_hasCursor = 0;
    return false;
}

void CGraphSet::CursorPrev() {
    const int rows = std::min<int>(m_pDoc->m_rowCount, TABLE_ROWS);
    // Without filled rows the wrap below would give row -1.
    if (m_cursorXCol == -1 || m_cursorYCol == -1 || rows <= 0) return;
    const int row = m_cursorRow - 1;
    // Row 0 gives -1 and wraps to the last row. A cursor left past the end by a table that became
    // shorter lands there too: with 5 rows, row 9 goes to 4.
    m_cursorRow = static_cast<int16_t>(row < 0 || row >= rows ? rows - 1 : row);
    ReloadCursor();
}

void CGraphSet::CursorNext() {
    const int rows = std::min<int>(m_pDoc->m_rowCount, TABLE_ROWS);
    if (m_cursorXCol == -1 || m_cursorYCol == -1 || rows <= 0) return;
    const int row = m_cursorRow + 1;
    m_cursorRow = static_cast<int16_t>(row < 0 || row >= rows ? 0 : row);
    ReloadCursor();
}

void CGraphSet::ReloadCursor() {
    m_cursorX = m_pDoc->Cell(m_cursorRow, m_cursorXCol);
    m_cursorY = m_pDoc->Cell(m_cursorRow, m_cursorYCol);
}

void CGraphSet::Serialize(lab::ArchiveWriter& ar, int16_t capacity) const {
    for (int g = 0; g < GRAPHS; ++g) {
        for (int c = 0; c < CURVES; ++c) {
            ar.WriteUInt8(m_xCol[g][c]);
            ar.WriteUInt8(m_yCol[g][c]);
            ar.WriteString(m_xName[g][c], true);
            ar.WriteString(m_yName[g][c], true);
        }
    }
    // The block holds capacity rows whatever m_nRows is. Rows beyond the flag table are written as
    // 0, so its length depends on capacity alone.
    const int rows = std::min<int>(capacity, m_nRows);
    // The stream runs through all rows of one curve before the next curve, while m_flags keeps the
    // 32 flags of a row together, so the vector cannot be written as one block.
    for (int g = 0; g < GRAPHS; ++g)
        for (int c = 0; c < CURVES; ++c)
            for (int r = 0; r < capacity; ++r)
                ar.WriteUInt8(r < rows ? m_flags[FlagIndex(g, c, r)] : 0);
    for (int g = 0; g < GRAPHS; ++g) {
        for (int c = 0; c < CURVES; ++c) {
            ar.WriteUInt8(m_fitType[g][c]);
            ar.WriteInt32(m_fitShown[g][c]);
            for (double a : m_coef[g][c]) ar.WriteDouble(a);
        }
    }
}

bool CGraphSet::Serialize(lab::ArchiveReader& ar, int16_t capacity) {
    // A larger capacity would index past the end of m_flags, which holds m_nRows rows.
    if (capacity < 0 || capacity > m_nRows) return false;
    // Reading into a copy lets any failure return at once. The copy also carries over what the
    // stream does not hold: the document pointer, the cursor and the flags of rows from capacity
    // upwards.
    CGraphSet staged(*this);
    for (int g = 0; g < GRAPHS; ++g) {
        for (int c = 0; c < CURVES; ++c) {
            if (!ar.ReadUInt8(staged.m_xCol[g][c]) || !ar.ReadUInt8(staged.m_yCol[g][c]) ||
                !ar.ReadString(staged.m_xName[g][c], true) ||
                !ar.ReadString(staged.m_yName[g][c], true))
                return false;
            if (!ValidColumn(staged.m_xCol[g][c]) || !ValidColumn(staged.m_yCol[g][c]))
                return false;
        }
    }
    for (int g = 0; g < GRAPHS; ++g)
        for (int c = 0; c < CURVES; ++c)
            for (int r = 0; r < capacity; ++r)
                if (!ar.ReadUInt8(staged.m_flags[FlagIndex(g, c, r)])) return false;
    for (int g = 0; g < GRAPHS; ++g) {
        for (int c = 0; c < CURVES; ++c) {
            if (!ar.ReadUInt8(staged.m_fitType[g][c]) || !ar.ReadInt32(staged.m_fitShown[g][c]))
                return false;
            if (staged.m_fitType[g][c] > MAX_FIT_TYPE) return false;
            for (double& a : staged.m_coef[g][c])
                if (!ar.ReadDouble(a)) return false;
        }
    }
    *this = std::move(staged);
    return true;
}

}  // namespace vex
