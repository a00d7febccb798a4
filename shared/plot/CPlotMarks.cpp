/*
 * Draws small square markers on the page, the cursor ones with their coordinates as text. The
 * public entry points differ in how they reach page coordinates and in the label, and all end in
 * DrawMark, which expects page millimetres.
 */
#include <cmath>

#include "shared/core/CrtFormat.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/PlotResources.h"

namespace lab {

// The white 1.6 mm square must come first: the 1.2 mm coloured one on top leaves 0.2 mm of it
// showing on each side.
void CPlot::DrawMark(Rgb colour, float X, float Y) {
    PlotResources res(m_dc);
    res.Select(res.Brush(RGB_WHITE));
    Box(static_cast<float>(X - 0.8), static_cast<float>(Y - 0.8), static_cast<float>(X + 0.8),
        static_cast<float>(Y + 0.8));
    res.Select(res.Brush(colour));
    Box(static_cast<float>(X - 0.6), static_cast<float>(Y - 0.6), static_cast<float>(X + 0.6),
        static_cast<float>(Y + 0.6));
}

void CPlot::DrawCursorMark(Rgb colour, float x, float y) {
    PlotResources res(m_dc);
    res.Select(res.Font(Font(0.85f)));
    m_dc.SetTextAlign(ALIGN_CENTRE | ALIGN_BOTTOM);
    res.TextColour(colour);
    const std::string text = CrtFormat("%1.3f, %1.3f", x, y);
    const auto [X, Y] = m_map.DataToPage({x, y});
    // The text starts 1.5 mm above the centre, which clears the marker's 0.8 mm half-height.
    Text(X, static_cast<float>(Y + 1.5), text);
    DrawMark(colour, X, Y);
}

void CPlot::DrawPolarCursorMark(Rgb colour, float x, float y) {
    PlotResources res(m_dc);
    // For x = 3, y = 4 the label gives radius 5.000 and angle 53.130, in degrees from -180 to 180.
    const double radius = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y);
    // A negative zero y still lies on the negative x axis: 180 degrees, not -180.
    const double angle = std::atan2(y == 0 ? 0.0 : static_cast<double>(y), static_cast<double>(x)) *
                         180.0 / (4 * std::atan(1.0));
    res.Select(res.Font(Font(0.85f)));
    m_dc.SetTextAlign(ALIGN_CENTRE | ALIGN_BOTTOM);
    res.TextColour(colour);
    const auto [X, Y] = m_map.DataToPage({x, y});
    Text(X, static_cast<float>(Y + 1.5), CrtFormat("%1.3f < %1.3f", radius, angle));
    DrawMark(colour, X, Y);
}

void CPlot::DrawPointMark(Rgb colour, float x, float y) {
    // Takes raw table values, hence RawToPage where the cursor marks use DataToPage.
    const PlotPoint page = m_map.RawToPage({x, y});
    DrawMark(colour, page.x, page.y);
}

}  // namespace lab
