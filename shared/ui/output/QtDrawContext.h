#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <vector>

#include "shared/core/DrawingState.h"
#include "shared/plot/BasicDrawContext.h"

namespace lab {

// How the logical units of one pass reach the device.
struct PlotMapping {
    float unitsPerMm = 100.0f;   // the engine's units: 100 on screen, 56.692913 printing
    double devicePerUnit = 1.0;  // device pixels per logical unit
    bool printing = false;
    // Smallest character cell, device pixels, a font is drawn with; 0 keeps every font at the
    // page's scale (printing, files).
    int minCellPixels = 0;
};

// Screen: isotropic mapping of the document's frame (100 units per mm) onto the client area,
// anchored at its top-left corner.
PlotMapping ScreenPlotMapping(int clientWidth, int clientHeight, const DrawingState& frame);
// The screen mapping of a document window: the same, with text kept legible however small
// the window is tiled.
PlotMapping WindowPlotMapping(int clientWidth, int clientHeight, const DrawingState& frame);
// Printer or PDF writer: 1440 units per inch (56.692913 per mm), printed at true size.
PlotMapping PrintPlotMapping(double dotsPerInch);

// The drawing primitives of the plot engine on a QPainter (widget, image, printer, PDF).
class QtDrawContext : public BasicDrawContext {
public:
    QtDrawContext(QPainter& painter, const PlotMapping& mapping);

    void Rectangle(int left, int top, int right, int bottom) override;
    void Arc(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t startX,
             int16_t startY, int16_t endX, int16_t endY) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const FontSpec& font, const std::string& text) override;
    DrawObject SelectObject(DrawObject object) override;

    // Draws the segments still gathered into a polyline; done before anything else is drawn
    // or the pen changes, and by the destructor.
    void Flush();
    ~QtDrawContext() override;

    const PlotMapping& Mapping() const { return m_mapping; }

protected:
    void DrawSegment(int x0, int y0, int x1, int y1) override;

private:
    struct CachedFont {
        FontSpec key;
        QFont font;
        QFontMetricsF metrics;
        double ascent;
        double descent;
    };

    QPointF Map(int x, int y) const;
    void UsePen();
    const CachedFont& FontFor(const FontSpec& wanted);

    QPainter& m_painter;
    PlotMapping m_mapping;
    QSize m_deviceSize;  // the painter's window, in device pixels
    std::vector<CachedFont> m_fonts;
    bool m_penApplied = false;
    PenSpec m_appliedPen;
    QPolygonF m_polyline;  // consecutive segments with the current pen, in device pixels
    QPoint m_polylineEnd;  // logical end of the last gathered segment
};

// The view's own settings around a pass: font Arial of height 15 and weight 500, baseline
// alignment, blue text and a blue pen one unit wide, and the window origin at the top-left
// corner of the document's frame. The destructor restores what was there before.
class PlotPaintPass {
public:
    PlotPaintPass(QPainter& painter, const PlotMapping& mapping, const DrawingState& frame);
    ~PlotPaintPass();
    PlotPaintPass(const PlotPaintPass&) = delete;
    PlotPaintPass& operator=(const PlotPaintPass&) = delete;

    QtDrawContext& Context() { return m_dc; }
    float UnitsPerMm() const { return m_dc.Mapping().unitsPerMm; }

private:
    QtDrawContext m_dc;
    DrawObject m_font, m_pen;
    DrawObject m_oldFont, m_oldPen;
    Rgb m_oldColour;
    int m_oldAlign;
};

}  // namespace lab
