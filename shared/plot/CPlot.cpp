/*
 * Sets up one drawing pass and gives it its primitives: page millimetres go through ToLogical to
 * the draw context, which does the drawing. The data window and the curve slots are set first and
 * read by the graph methods. The working geometry begins with the document's frame and goes back
 * to the document through SaveState.
 */
#include "shared/plot/CPlot.h"

#include <algorithm>
#include <cmath>

#include "shared/core/Clock.h"
#include "shared/core/FrenchDate.h"

namespace lab {
namespace {

// Logical coordinates stay far inside the int range even for absurd data.
constexpr float LOGICAL_LIMIT = 1e9f;

// An index out of range becomes 0 and is not refused: slot 12 writes slot 0, and column -1 selects
// column 0.
int16_t ClampIndex(int16_t v) {
    return (v < 0 || v > 9) ? 0 : v;
}

}  // namespace

CPlot::CPlot(DrawContext& dc, PlotDocument& doc, const PlotStyle& style, float unitsPerMm)
    : m_dc(dc), m_doc(doc), m_style(style), m_unitsPerMm(unitsPerMm) {
    // Only the frame comes from the document; the rest is this drawing's own.
    m_map.frame = PageMap::From(doc.State()).frame;
    ResetWindow();
    // -1 marks a slot with no column; ColumnUsable rejects it, so a slot that was never set draws
    // nothing.
    std::fill(std::begin(m_xColumn), std::end(m_xColumn), int16_t{-1});
    std::fill(std::begin(m_yColumn), std::end(m_yColumn), int16_t{-1});
}

void CPlot::ResetWindow() {
    m_winXMin = m_winYMin = -1e10f;
    m_winXMax = m_winYMax = 1e10f;
}

void CPlot::SetWindow(float x1, float y1, float x2, float y2) {
    m_winXMin = std::min(x1, x2);
    m_winXMax = std::max(x1, x2);
    m_winYMin = std::min(y1, y2);
    m_winYMax = std::max(y1, y2);
}

void CPlot::SetXColumn(int16_t slot, int16_t column, const std::string& label) {
    slot = ClampIndex(slot);
    m_xColumn[slot] = ClampIndex(column);
    m_xLabel[slot] = label;
}

void CPlot::SetYColumn(int16_t slot, int16_t column, const std::string& label) {
    slot = ClampIndex(slot);
    m_yColumn[slot] = ClampIndex(column);
    m_yLabel[slot] = label;
}

void CPlot::SaveState() {
    // A document without rows keeps the state it had.
    if (m_doc.RowCount() <= 0) return;
    m_doc.State() = Geometry();
}

DrawingState CPlot::Geometry() const {
    DrawingState s;
    m_map.SaveTo(s);
    return s;
}

// Truncates towards zero: at 100 units per mm, 12.345 gives 1234 and -12.345 gives -1234.
int CPlot::ToLogical(float v) const {
    const float units = v * m_unitsPerMm;
    // The negated test also catches NaN, which becomes 0; converting NaN or a value beyond int
    // would be undefined.
    if (!(units > -LOGICAL_LIMIT)) return units != units ? 0 : static_cast<int>(-LOGICAL_LIMIT);
    if (units > LOGICAL_LIMIT) return static_cast<int>(LOGICAL_LIMIT);
    return static_cast<int>(units);
}

void CPlot::MoveTo(float x, float y) {
    m_dc.MoveTo(ToLogical(x), ToLogical(y));
}

void CPlot::LineTo(float x, float y) {
    m_dc.LineTo(ToLogical(x), ToLogical(y));
}

void CPlot::Line(float x1, float y1, float x2, float y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void CPlot::Text(float x, float y, const std::string& text) {
    m_dc.TextOut(ToLogical(x), ToLogical(y), text);
}

void CPlot::Box(float x1, float y1, float x2, float y2) {
    m_dc.Rectangle(ToLogical(x1), ToLogical(y2), ToLogical(x2), ToLogical(y1));
}

void CPlot::Outline(float x1, float y1, float x2, float y2) {
    Line(x1, y1, x2, y1);
    Line(x2, y1, x2, y2);
    Line(x2, y2, x1, y2);
    Line(x1, y2, x1, y1);
}

void CPlot::Circle(float cx, float cy, float r) {
    const auto d = [this](float v) { return static_cast<int16_t>(ToLogical(v)); };
    // Start and end are the same point, the leftmost one, so the arc goes all the way round.
    m_dc.Arc(d(cx - r), d(cy + r), d(cx + r), d(cy - r), d(cx - r), d(cy), d(cx - r), d(cy));
}

FontSpec CPlot::Font(float factor) const {
    const double height = static_cast<double>(m_unitsPerMm * m_fontSize) * factor;
    return FontSpec{"Arial", static_cast<int>(height), 500};
}

bool CPlot::ColumnUsable(int column) const {
    return column >= 0 && column < m_doc.ColumnCount();
}

int CPlot::Rows() const {
    return std::max(0, std::min(m_doc.RowCount(), m_doc.StoredRows()));
}

// Curve slots pass graph -1 and so have no flags: none of their rows is hidden, selected or drawn
// as bars.
uint8_t CPlot::FlagOf(int graph, int slot, int row) const {
    const BenchGraphSource* graphs = m_doc.Graphs();
    return (graph >= 0 && graphs) ? graphs->Flag(graph, slot, row) : 0;
}

// Comparisons with NaN are false, so a point with a NaN coordinate is left out.
bool CPlot::InsideWindow(float x, float y) const {
    return m_winXMin < x && x < m_winXMax && m_winYMin < y && y < m_winYMax;
}

void CPlot::DrawFooterDate(float x, float y) {
    m_dc.SetTextAlign(ALIGN_RIGHT | ALIGN_TOP);
    Text(x, y, FrenchDateText(Clock::Current().WallTime()));
}

}  // namespace lab
