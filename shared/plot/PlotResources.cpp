/*
 * Fonts, pens and brushes are listed with their kind as they are created, and Select looks the
 * kind up there to know which slot keeps the replaced object.
 */
#include "shared/plot/PlotResources.h"

namespace lab {

PlotResources::~PlotResources() {
    // Selecting back comes first because an object may only be deleted once it is no longer
    // selected.
    for (DrawObject previous : m_previous)
        if (previous) m_dc.SelectObject(previous);
    if (m_colourChanged) m_dc.SetTextColour(m_previousColour);
    for (const Created& c : m_created) m_dc.DeleteObject(c.id);
}

DrawObject PlotResources::Keep(DrawObject id, Kind kind) {
    m_created.push_back({id, kind});
    return id;
}

DrawObject PlotResources::Font(const FontSpec& font) {
    return Keep(m_dc.CreateFont(font), FONT);
}
DrawObject PlotResources::Pen(const PenSpec& pen) {
    return Keep(m_dc.CreatePen(pen), PEN);
}
DrawObject PlotResources::Brush(Rgb colour) {
    return Keep(m_dc.CreateSolidBrush(colour), BRUSH);
}

void PlotResources::Select(DrawObject object) {
    Kind kind = KINDS;
    for (const Created& c : m_created)
        if (c.id == object) kind = c.kind;
    const DrawObject previous = m_dc.SelectObject(object);
    // A filled slot stays as it is: after pen A and then pen B, the pen from before A is still the
    // one restored.
    if (kind != KINDS && !m_previous[kind]) m_previous[kind] = previous;
}

void PlotResources::TextColour(Rgb colour) {
    const Rgb previous = m_dc.SetTextColour(colour);
    if (!m_colourChanged) {
        m_colourChanged = true;
        m_previousColour = previous;
    }
}

}  // namespace lab
