// Fit selection on a bench curve: picking segments by click and rows by rectangle.
#include <cmath>

#include "bench/document/CGraphSet.h"
#include "bench/document/CVexDoc.h"
#include "shared/core/NoValue.h"
#include "shared/fit/CLineTool.h"

namespace vex {
namespace {

// Unlike ValidColumn, this refuses NO_COLUMN too, so an undefined curve is dropped before its
// column is used as a table subscript.
bool IsTableColumn(uint8_t column) {
    return column < TABLE_COLS;
}

// One step of a walk from `from` towards `to`; false once the walk has passed the end, or when
// the step is lost in the rounding of a large coordinate (the walk would never end).
bool StepTowards(float& position, float to, float step, bool upwards) {
    const float next = upwards ? position + step : position - step;
    if (next == position) return false;
    position = next;
    return upwards ? position <= to : position >= to;
}

}  // namespace

// Walks from the first point to the second in steps of tolerance along the axis with the larger
// extent, measuring the distance from the click to each point reached. From (0, 0) to (10, 4) with
// tolerance 3 it tests x = 0, 3, 6 and 9; 12 lies past the end.
bool CGraphSet::HitSegment(float x, float y, int16_t row, uint8_t xCol, uint8_t yCol,
                           float tolerance) const {
    if (!IsTableColumn(xCol) || !IsTableColumn(yCol) || row < 0) return false;
    // The negated comparison refuses NaN as well. The tolerance is also the step of the walk, so
    // zero would not advance it.
    if (!(tolerance > 0.0f) || !std::isfinite(tolerance)) return false;
    const CVexDoc& doc = *m_pDoc;
    float x0 = doc.Cell(row, xCol);
    float y0 = doc.Cell(row, yCol);
    if (x0 == lab::NO_VALUE || y0 == lab::NO_VALUE) return false;
    x0 *= doc.m_unitX;
    y0 *= doc.m_unitY;
    // The last filled row starts no segment.
    if (row + 1 >= doc.m_rowCount || row + 1 >= TABLE_ROWS) return false;
    float x1 = doc.Cell(row + 1, xCol);
    float y1 = doc.Cell(row + 1, yCol);
    if (x1 == lab::NO_VALUE || y1 == lab::NO_VALUE) return false;
    x1 *= doc.m_unitX;
    y1 *= doc.m_unitY;

    const lab::CLineTool& line = *m_pLine;
    float angle = 0.0f, intercept = 0.0f;
    line.LineThroughPoints(x0, y0, x1, y1, angle, intercept);
    const auto segment = lab::CLineTool::DirectionOf(angle);

    // For two distinct points, following the larger extent keeps the crossing line at 45 degrees
    // or more to the segment, so the two are never close to parallel. Neighbouring test points are
    // then at most about 1.41 tolerances apart.
    const bool alongX = std::fabs(y1 - y0) < std::fabs(x1 - x0);
    const auto across = lab::CLineTool::DirectionOf(alongX ? line.Pi() / 2.0f : 0.0f);
    const float end = alongX ? x1 : y1;
    const bool upwards = alongX ? x1 > x0 : y1 > y0;
    float position = alongX ? x0 : y0;
    do {
        float px = 0.0f, py = 0.0f;
        if (alongX)
            line.IntersectLines(x0, y0, segment, position, 0.0f, across, px, py);
        else
            line.IntersectLines(x0, y0, segment, 0.0f, position, across, px, py);
        if (std::sqrt((px - x) * (px - x) + (py - y) * (py - y)) < tolerance) return true;
    } while (StepTowards(position, end, tolerance, upwards));
    return false;
}

int16_t CGraphSet::ToggleNearPoint(int mode, int16_t graph, int16_t curve, float x, float y,
                                   float tolerance) {
    const uint8_t xc = GetXColumn(graph, curve);
    const uint8_t yc = GetYColumn(graph, curve);
    int16_t hit = -1;
    if (IsTableColumn(xc) && IsTableColumn(yc)) {
        for (int16_t r = 0; r < m_pDoc->m_rowCapacity && hit < 0; ++r)
            if (HitSegment(x, y, r, xc, yc, tolerance)) hit = r;
    }
    if (hit < 0) {
        // Columns of -1 make CursorPrev and CursorNext return without moving.
        m_cursorXCol = m_cursorYCol = m_cursorRow = -1;
        return 0;
    }
    m_cursorXCol = xc;
    m_cursorYCol = yc;
    const int cursor = hit + 2;
    m_cursorRow = static_cast<int16_t>(cursor > m_pDoc->m_rowCount ? m_pDoc->m_rowCount : cursor);
    if (!mode) return 0;
    // A segment is known by its start row, so a hit on segment 3 changes the flag of row 4. Row 0
    // ends no segment and cannot be toggled by a click.
    const int16_t endRow = static_cast<int16_t>(hit + 1);
    const uint8_t flag = GetFlag(graph, curve, endRow);
    // Flipping one bit keeps the others: a hidden point's 0x01 becomes 0x11, and 0x01 again on the
    // next hit.
    SetFlag(graph, curve, endRow, static_cast<uint8_t>(flag ^ PF_SELECTED));
    return (flag & PF_SELECTED) ? -1 : 1;
}

// Expects x1 <= x2 and y1 <= y2, in display units; with a pair swapped so that the first is
// larger, no ordinary point passes. If 5 rows lie inside and 3 are already selected, adding
// returns 2 and a following removal returns -5.
int16_t CGraphSet::SelectInRect(int mode, int16_t graph, int16_t curve, float x1, float y1,
                                float x2, float y2) {
    const uint8_t xc = GetXColumn(graph, curve);
    const uint8_t yc = GetYColumn(graph, curve);
    if (!IsTableColumn(xc) || !IsTableColumn(yc)) return 0;
    const CVexDoc& doc = *m_pDoc;
    int16_t count = 0;
    for (int16_t r = 0; r < doc.m_rowCapacity && r < TABLE_ROWS; ++r) {
        const float cx = doc.Cell(r, xc);
        const float cy = doc.Cell(r, yc);
        if (cx == lab::NO_VALUE || cy == lab::NO_VALUE) continue;
        const float px = cx * doc.m_unitX;
        const float py = cy * doc.m_unitY;
        if (px < x1 || px > x2 || py < y1 || py > y2) continue;
        const uint8_t flag = GetFlag(graph, curve, r);
        if (mode && !(flag & PF_SELECTED)) {
            SetFlag(graph, curve, r, static_cast<uint8_t>(flag | PF_SELECTED));
            ++count;
        } else if (!mode && (flag & PF_SELECTED)) {
            SetFlag(graph, curve, r, static_cast<uint8_t>(flag & ~PF_SELECTED));
            --count;
        }
    }
    return count;
}

}  // namespace vex
