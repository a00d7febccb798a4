#pragma once

#include <cstdint>

#include "shared/core/NoValue.h"

namespace goniax {

class CVexDoc;

// Finds the table point nearest a clicked position and steps along the column pair it was found
// in. Positions are in displayed units (table value times the axis multiplier).
class CPointCursor {
public:
    CPointCursor(CVexDoc* doc, int16_t nCols);

    // Holds the first row with one cell within `tolerance` of x and one within it of y (any
    // columns, possibly the same); clears the held point when no row matches.
    bool FindPoint(float x, float y, float tolerance);
    // One row back or forward, wrapping within the rows in use; the held values are re-read
    // from the held columns and may be NO_VALUE.
    void Previous();
    void Next();
    void Reset();

    bool HasPoint() const { return m_hasCursor != 0; }

    CVexDoc* m_pDoc;
    int32_t m_hasCursor = 0;
    int16_t m_nCols;
    int16_t m_cursorXCol = -1;
    int16_t m_cursorYCol = -1;
    int16_t m_cursorRow = -1;
    float m_cursorX = lab::NO_VALUE;
    float m_cursorY = lab::NO_VALUE;

private:
    void Step(int delta);
    float Cell(int row, int col) const;
};

}  // namespace goniax
