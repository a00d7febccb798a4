/*
 * Draws the plot engine's primitives through a QPainter, turning logical units with y upwards into
 * device pixels with y downwards. Connected line segments are not drawn at once but gathered into
 * one polyline, which is flushed before another shape, a text or a newly selected object, so that
 * the drawing order and the pen stay right. The painter's pen is set lazily and fonts are cached
 * for the life of the context. A paint pass wraps one context, selecting its default font, pen and
 * origin at the start and putting the old settings back at the end.
 */
#include "shared/ui/output/QtDrawContext.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace lab {
namespace {

// A character cell of 10 pixels keeps digits readable; smaller windows get it at the cost of
// names stacked 5 mm apart touching each other.
constexpr int WINDOW_MIN_CELL_PIXELS = 10;

QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace

// The smaller of the two ratios wins, so the whole frame fits without distortion. A frame of 200 ×
// 100 mm is 20000 × 10000 units; in 800 × 600 pixels the ratios are 0.04 and 0.06, and at 0.04 the
// drawing takes 800 × 400. An empty frame or window gets 0.01, which keeps the scale above zero
// for the division in TextWidth.
PlotMapping ScreenPlotMapping(int clientWidth, int clientHeight, const DrawingState& frame) {
    const int windowX = static_cast<int>((frame.m_xMax - frame.m_xMin) * 100);
    const int windowY = static_cast<int>((frame.m_yMax - frame.m_yMin) * 100);
    PlotMapping m;
    m.unitsPerMm = 100.0f;
    if (windowX > 0 && windowY > 0 && clientWidth > 0 && clientHeight > 0)
        m.devicePerUnit = std::min(static_cast<double>(clientWidth) / windowX,
                                   static_cast<double>(clientHeight) / windowY);
    else
        m.devicePerUnit = 0.01;
    return m;
}

PlotMapping WindowPlotMapping(int clientWidth, int clientHeight, const DrawingState& frame) {
    PlotMapping m = ScreenPlotMapping(clientWidth, clientHeight, frame);
    m.minCellPixels = WINDOW_MIN_CELL_PIXELS;
    return m;
}

PlotMapping PrintPlotMapping(double dotsPerInch) {
    PlotMapping m;
    m.unitsPerMm = 56.692913f;
    // At 600 dots per inch one unit is about 0.417 device pixels, and 1440 units make 600 pixels,
    // one inch on paper.
    m.devicePerUnit = dotsPerInch / 1440.0;
    m.printing = true;
    return m;
}

QtDrawContext::QtDrawContext(QPainter& painter, const PlotMapping& mapping)
    : m_painter(painter), m_mapping(mapping), m_deviceSize(painter.window().size()) {}

// The last polyline may still be waiting here, so the painter has to be active until the context
// is gone.
QtDrawContext::~QtDrawContext() {
    Flush();
}

void QtDrawContext::Flush() {
    if (m_polyline.size() < 2) {
        m_polyline.clear();
        return;
    }
    // The pen is looked up only now, not when the segments were gathered. This holds because
    // SelectObject flushes before the current pen can change.
    UsePen();
    m_painter.drawPolyline(m_polyline);
    m_polyline.clear();
}

DrawObject QtDrawContext::SelectObject(DrawObject object) {
    Flush();
    return BasicDrawContext::SelectObject(object);
}

QPointF QtDrawContext::Map(int x, int y) const {
    // The subtraction for y is reversed to flip the axis: with the origin at 10000 and scale 0.04,
    // y = 10000 maps to 0 and y = 0 to 400.
    const QPointF p((static_cast<double>(x) - WindowOriginX()) * m_mapping.devicePerUnit,
                    (static_cast<double>(WindowOriginY()) - y) * m_mapping.devicePerUnit);
    // The frame fills the limiting dimension exactly, so its far edge lands on the device's
    // end, where a pixel line would fall one pixel outside: it is drawn on the last pixel.
    const auto onLast = [](double v, int size) {
        // On a device 800 pixels wide, 799.6 and 800.4 both become 799, while 799.5 is left as it
        // is.
        return size > 0 && std::abs(v - size) < 0.5 ? size - 1.0 : v;
    };
    return QPointF(onLast(p.x(), m_deviceSize.width()), onLast(p.y(), m_deviceSize.height()));
}

void QtDrawContext::UsePen() {
    const PenSpec& pen = CurrentPen();
    // The applied pen is trusted only while m_penApplied holds; TextOut clears it after giving the
    // painter the text colour.
    if (m_penApplied && pen == m_appliedPen) return;
    QPen q(ToQColor(pen.colour));
    // Widths are whole device pixels, as the drawing surface rounds them; one pixel and less
    // is the thin line.
    const long width = std::lround(pen.width * m_mapping.devicePerUnit);
    // At scale 0.04 a pen of 30 units is 1.2 pixels and becomes the thin line, and one of 50 units
    // becomes 2 pixels with round ends. Width 0 is Qt's cosmetic pen, one pixel wide under any
    // transform.
    if (width <= 1) {
        q.setWidth(0);
    } else {
        q.setWidth(static_cast<int>(width));
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    m_painter.setPen(q);
    m_appliedPen = pen;
    m_penApplied = true;
}

void QtDrawContext::DrawSegment(int x0, int y0, int x1, int y1) {
    // The ends are compared in logical integers, so rounding in Map cannot break a chain. A
    // segment that starts elsewhere draws the old chain and begins a new one.
    if (m_polyline.isEmpty() || m_polylineEnd != QPoint(x0, y0)) {
        Flush();
        m_polyline.append(Map(x0, y0));
    }
    m_polyline.append(Map(x1, y1));
    m_polylineEnd = QPoint(x1, y1);
}

void QtDrawContext::Rectangle(int left, int top, int right, int bottom) {
    Flush();
    UsePen();
    m_painter.setBrush(ToQColor(CurrentBrush()));
    // The flipped y axis can put the mapped top below the bottom, hence the normalising.
    m_painter.drawRect(QRectF(Map(left, top), Map(right, bottom)).normalized());
    m_painter.setBrush(Qt::NoBrush);
}

void QtDrawContext::Arc(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t startX,
                        int16_t startY, int16_t endX, int16_t endY) {
    Flush();
    UsePen();
    const QRectF box = QRectF(Map(left, top), Map(right, bottom)).normalized();
    m_painter.setBrush(Qt::NoBrush);
    // Equal start and end points mean the full ellipse, where the span below would make the same
    // 360° arc.
    if (startX == endX && startY == endY) {
        m_painter.drawEllipse(box);
        return;
    }
    const QPointF c = box.center();
    const auto angleOf = [&](int x, int y) {
        const QPointF p = Map(x, y);
        // Device y grows downwards, so it is negated to get the counter-clockwise angles that
        // drawArc expects.
        return std::atan2(c.y() - p.y(), p.x() - c.x()) * 180.0 / M_PI;
    };
    const double start = angleOf(startX, startY);
    double span = angleOf(endX, endY) - start;
    // Keeps the arc counter-clockwise from start to end: from 90° to 0° the difference is -90,
    // which becomes 270.
    if (span <= 0) span += 360.0;
    m_painter.drawArc(box, static_cast<int>(std::lround(start * 16)),
                      static_cast<int>(std::lround(span * 16)));
}

// The key needs no scale because the mapping never changes within a context. The reference points
// into a vector and lasts only until another font is added.
const QtDrawContext::CachedFont& QtDrawContext::FontFor(const FontSpec& wanted) {
    for (const CachedFont& f : m_fonts)
        if (f.key == wanted) return f;
    // The height is the character cell (ascent + descent), as the drawing surface defines it.
    QFont probe(QString::fromStdString(wanted.face));
    probe.setWeight(static_cast<QFont::Weight>(std::clamp(wanted.weight, 1, 1000)));
    // A large probe gives the ratio of cell to pixel size with little rounding: if ascent and
    // descent add up to 1150 at 1000 pixels, a cell of 23 pixels needs a font of 20.
    probe.setPixelSize(1000);
    const QFontMetricsF pm(probe, m_painter.device());
    const double cell = std::max({1.0, wanted.height * m_mapping.devicePerUnit,
                                  static_cast<double>(m_mapping.minCellPixels)});
    QFont font = probe;
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(cell * 1000.0 / (pm.ascent() + pm.descent())))));
    const QFontMetricsF fm(font, m_painter.device());
    m_fonts.push_back({wanted, font, fm, fm.ascent(), fm.descent()});
    return m_fonts.back();
}

void QtDrawContext::TextOut(int x, int y, const std::string& text) {
    Flush();
    const CachedFont& f = FontFor(CurrentFont());
    const QString s = QString::fromStdString(text);
    QPointF p = Map(x, y);
    const int align = TextAlign();
    // The centre and baseline constants double as masks for their axis. A horizontal value that is
    // neither zero nor centre shifts by the full width, so the text ends at x.
    const int horizontal = align & ALIGN_CENTRE;
    const int vertical = align & ALIGN_BASELINE;
    if (horizontal) {
        const double width = f.metrics.horizontalAdvance(s);
        p.rx() -= horizontal == ALIGN_CENTRE ? width / 2 : width;
    }
    // drawText places the baseline at the given y, so baseline alignment needs no shift.
    if (vertical == ALIGN_TOP)
        p.ry() += f.ascent;
    else if (vertical == ALIGN_BOTTOM)
        p.ry() -= f.descent;
    m_painter.setFont(f.font);
    m_painter.setPen(ToQColor(TextColour()));
    m_penApplied = false;
    m_painter.drawText(p, s);
}

int QtDrawContext::TextWidth(const FontSpec& font, const std::string& text) {
    const CachedFont& f = FontFor(font);
    const double width = f.metrics.horizontalAdvance(QString::fromStdString(text));
    // Measured with the font as drawn, minimum cell included, then turned back into logical units:
    // 40 pixels at scale 0.04 are 1000 units.
    return static_cast<int>(std::lround(width / m_mapping.devicePerUnit));
}

PlotPaintPass::PlotPaintPass(QPainter& painter, const PlotMapping& mapping,
                             const DrawingState& frame)
    : m_dc(painter, mapping) {
    m_font = m_dc.CreateFont({"Arial", 15, 500});
    m_pen = m_dc.CreatePen({1, RGB_BLUE});
    m_oldFont = m_dc.SelectObject(m_font);
    m_oldPen = m_dc.SelectObject(m_pen);
    m_oldAlign = m_dc.SetTextAlign(ALIGN_LEFT | ALIGN_BASELINE);
    m_oldColour = m_dc.SetTextColour(RGB_BLUE);
    const float u = mapping.unitsPerMm;
    // The origin is the frame's left edge and its highest y, because Map measures downwards from
    // it.
    m_dc.SetWindowOrigin(static_cast<int>(frame.m_xMin * u), static_cast<int>(frame.m_yMax * u));
}

PlotPaintPass::~PlotPaintPass() {
    // Pending segments must be drawn while this pass's pen is still selected. The old objects are
    // selected again before the pass's own are deleted, so none is deleted while in use.
    m_dc.Flush();
    m_dc.SelectObject(m_oldFont);
    m_dc.SelectObject(m_oldPen);
    m_dc.SetTextColour(m_oldColour);
    m_dc.SetTextAlign(m_oldAlign);
    m_dc.DeleteObject(m_font);
    m_dc.DeleteObject(m_pen);
}

}  // namespace lab
