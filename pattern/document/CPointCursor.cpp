/*
 * Holds one table point, chosen by a search near a position, and moves it row by row along the
 * columns the search found. FindPoint sets the row and column pair that Step relies on, and Step
 * does nothing until a search has succeeded. Rows in use are read from the document at each call,
 * so the cursor follows a table that grows or shrinks.
 */
#include "pattern/document/CPointCursor.h"

#include <algorithm>
#include <cmath>

#include "pattern/document/CVexDoc.h"

namespace goniax {
CPointCursor::CPointCursor(CVexDoc* doc, int16_t nCols) : m_pDoc(doc), m_nCols(nCols) {}

float CPointCursor::Cell(int row, int col) const {
    return m_pDoc->Cell(row, col);
}

void CPointCursor::Reset() {
    m_hasCursor = 0;
    m_cursorXCol = m_cursorYCol = m_cursorRow = -1;
    m_cursorX = m_cursorY = lab::NO_VALUE;
}

bool CPointCursor::FindPoint(float x, float y, float tolerance) {
    const int cols = m_nCols < TABLE_STRIDE ? m_nCols : TABLE_STRIDE;
    const int rows = std::min<int>(m_pDoc->m_rowCount, TABLE_ROWS);
    for (int r = 0; r < rows; ++r) {
        int c = -1;
        // The loop stops at the first column that matches, so c is the lowest one. The comparison
        // is strict: a tolerance of 0 matches nothing.
        for (int i = 0; i < cols && c < 0; ++i) {
            const float v = Cell(r, i);
            if (v != lab::NO_VALUE && std::fabs(v * m_pDoc->m_unitX - x) < tolerance) c = i;
        }
        if (c < 0) continue;
        int d = -1;
        for (int i = 0; i < cols && d < 0; ++i) {
            const float w = Cell(r, i);
            if (w != lab::NO_VALUE && std::fabs(w * m_pDoc->m_unitY - y) < tolerance) d = i;
        }
        if (d < 0) continue;
        m_hasCursor = 1;
        m_cursorRow = static_cast<int16_t>(r);
        m_cursorXCol = static_cast<int16_t>(c);
        m_cursorYCol = static_cast<int16_t>(d);
        // The held values are raw table values, without the multipliers used in the comparison.
        m_cursorX = Cell(r, c);
        m_cursorY = Cell(r, d);
        return true;
    }
    Reset();
    return false;
}

void CPointCursor::Step(int delta) {
    const int rows = std::min<int>(m_pDoc->m_rowCount, TABLE_ROWS);
    if (m_cursorXCol < 0 || m_cursorYCol < 0 || rows <= 0) return;
    int row = m_cursorRow + delta;
    // With 5 rows in use, a step back from row 0 gives -1 and lands on row 4, and a step on from
    // row 4 gives 5 and lands on row 0. A held row left beyond a shortened table also returns to
    // 0.
    if (row < 0) row = rows - 1;
    if (row >= rows) row = 0;
    m_cursorRow = static_cast<int16_t>(row);
    m_cursorX = Cell(row, m_cursorXCol);
    m_cursorY = Cell(row, m_cursorYCol);
}

void CPointCursor::Previous() {
    Step(-1);
}
void CPointCursor::Next() {
    Step(+1);
}

}  // namespace goniax
