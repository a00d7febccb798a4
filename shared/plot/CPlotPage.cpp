#include <algorithm>

#include "shared/core/CrtFormat.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/PlotResources.h"

namespace lab {

// The drawing steps a cartesian graph and a polar diagram have in common, each from a layout
// computed beforehand.

void CPlot::UseGeometry(const PageMap& map) {
    m_map = map;
    // The frame's top-left corner becomes the top-left corner of the device area.
    m_dc.SetWindowOrigin(ToLogical(m_map.frame.xMin), ToLogical(m_map.frame.yMax));
}

CPlot::PageObjects CPlot::CreatePageObjects(PlotResources& res) const {
    PageObjects objects;
    objects.labelFont = res.Font(Font(1.0f));
    objects.footerFont = res.Font(Font(0.8f));
    objects.framePen = res.Pen({static_cast<int>(m_unitsPerMm * 0.2), RGB_BLACK});
    objects.gridPen = res.Pen({0, RGB_GRID});
    return objects;
}

void CPlot::DrawFrames(PlotResources& res, const PageObjects& objects, const AxisBox& box,
                       bool filled) {
    res.Select(objects.footerFont);
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_TOP);
    res.TextColour(RGB_BLUE);
    res.Select(objects.framePen);
    if (filled) {
        Box(m_map.frame.xMin, m_map.frame.yMin, m_map.frame.xMax, m_map.frame.yMax);
        Box(box.left, box.bottom, box.right, box.top);
    } else {
        Outline(m_map.frame.xMin, m_map.frame.yMin, m_map.frame.xMax, m_map.frame.yMax);
        Outline(box.left, static_cast<float>(box.bottom - 0.25),
                static_cast<float>(box.right + 0.25), box.top);
    }
}

void CPlot::DrawOwnerLine() {
    Text(static_cast<float>(m_map.frame.xMin + 0.5), static_cast<float>(m_map.frame.yMin + 4.5),
         m_style.numberedOwnerLine ? CrtFormat("(%d) Vexlab", m_doc.DocumentNumber())
                                   : std::string("Vexlab"));
}

LabelWidth CPlot::LabelWidthOnPage() {
    return [this, font = Font(1.0f)](const std::string& text) {
        return static_cast<float>(m_dc.TextWidth(font, text)) / m_unitsPerMm;
    };
}

void CPlot::BeginTickLabels(PlotResources& res, const PageObjects& objects) {
    res.Select(objects.gridPen);
    res.Select(objects.labelFont);
    m_dc.SetTextAlign(ALIGN_CENTRE | ALIGN_TOP);
    res.TextColour(RGB_BLACK);
}

void CPlot::DrawTicks(const AxisTicks& axis, bool alongX, const std::function<void(float)>& grid) {
    for (const Tick& tick : axis.ticks) {
        if (alongX)
            Text(tick.pos, -2.5f, tick.text);
        else
            Text(-2, tick.pos + 2, tick.text);
        if (grid) grid(tick.pos);
    }
}

void CPlot::DrawScaleLine(const AxisBox& box, const std::string& text) {
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_BASELINE);
    Text(static_cast<float>(box.left + 1.5), m_map.frame.yMax - 5, text);
}

void CPlot::DrawNamesAndTitle(PlotResources& res, const Slot* slots, int count, const AxisBox& box,
                              bool bareWhenUnity, const std::string& title) {
    // X-axis names stack upwards above the right end of the x axis.
    m_dc.SetTextAlign(ALIGN_RIGHT | ALIGN_BOTTOM);
    float y = 1;
    for (int k = 0; k < count; ++k) {
        if (slots[k].xColumn < 0) continue;
        res.TextColour(m_style.SlotColour(k));
        Text(box.right - 1, y, AxisName(k, slots[k].xName, m_map.unitX, bareWhenUnity));
        y += 5;
    }
    // The title and the y-axis names stack downwards right of the y axis.
    y = box.top - 5;
    m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_BASELINE);
    res.TextColour(RGB_BLACK);
    Text(LeftOfPageEdge(3, title), y, title);
    y -= 5;
    for (int k = 0; k < count; ++k) {
        if (slots[k].yColumn < 0) continue;
        res.TextColour(m_style.SlotColour(k));
        const std::string name = AxisName(k, slots[k].yName, m_map.unitY, bareWhenUnity);
        Text(LeftOfPageEdge(3, name), y, name);
        y -= 5;
    }
}

float CPlot::LeftOfPageEdge(float x, const std::string& text) {
    // A y axis near the frame's right edge leaves no room right of it: the text moves left
    // until it ends 1 mm inside the frame, but never past its left edge.
    const float width = static_cast<float>(m_dc.TextWidth(Font(1.0f), text)) / m_unitsPerMm;
    if (x + width <= m_map.frame.xMax - 1) return x;
    return std::max(m_map.frame.xMin + 1, m_map.frame.xMax - 1 - width);
}

}  // namespace lab
