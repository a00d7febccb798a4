#include "shared/ui/output/LiveBacking.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

#include "shared/core/Clock.h"
#include "shared/core/FrenchDate.h"

namespace lab {
namespace {

// The date line as a page drawn now shows it.
std::string PageDate() {
    return FrenchDateText(Clock::Current().WallTime());
}

bool SameMap(const PageMap& a, const PageMap& b) {
    return a.frame.xMin == b.frame.xMin && a.frame.xMax == b.frame.xMax &&
           a.frame.yMin == b.frame.yMin && a.frame.yMax == b.frame.yMax && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY && a.originX == b.originX && a.originY == b.originY &&
           a.unitX == b.unitX && a.unitY == b.unitY;
}

// Beyond the segments' ends: half the pen (0.48 mm) and the rounding of page millimetres to
// logical units and pixels.
constexpr float PEN_MARGIN_MM = 0.5f;
constexpr int ROUNDING_MARGIN_PIXELS = 2;

}  // namespace

LiveBacking::LiveBacking(QWidget& view, Pass pass, CurrentMap map)
    : m_view(view), m_pass(std::move(pass)), m_map(std::move(map)) {}

bool LiveBacking::Current() const {
    const qreal ratio = m_view.devicePixelRatioF();
    return m_valid && m_page.devicePixelRatio() == ratio && m_page.size() == m_view.size() * ratio;
}

// Each part on the painter in the state the part before found it, as on a painter of its own.
void LiveBacking::DrawPart(QPainter& painter, PlotPart part) {
    painter.save();
    m_pass(painter, PlotStage{part});
    painter.restore();
}

void LiveBacking::KeepPage() {
    const qreal ratio = m_view.devicePixelRatioF();
    m_page = QImage(m_view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_page.setDevicePixelRatio(ratio);
    m_page.fill(Qt::white);
    // Read before the page is drawn: a later second makes the next point draw everything.
    m_pageDate = PageDate();
    {
        QPainter painter(&m_page);
        m_pass(painter, PlotStage{PlotPart::Page});
    }
    m_pageMap = m_map();
    m_valid = true;
}

void LiveBacking::Paint(QPainter& painter, const QPaintEvent& event) {
    const QRegion asked = event.region();
    const bool onlyAdded = Current() && !m_added.isEmpty() && m_added.intersected(asked) == asked;
    m_added = QRegion();
    if (onlyAdded) {
        const qreal ratio = m_page.devicePixelRatio();
        for (const QRect& r : asked)
            painter.drawImage(
                QRectF(r), m_page,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
        painter.save();
        // One rectangle, the usual case, takes the raster engine's quicker rectangular clip.
        if (asked.rectCount() == 1)
            painter.setClipRect(asked.boundingRect());
        else
            painter.setClipRegion(asked);
        m_pass(painter, PlotStage{PlotPart::Curves});
        painter.restore();
        return;
    }
    if (m_keep) {
        KeepPage();
        painter.drawImage(0, 0, m_page);
        DrawPart(painter, PlotPart::Curves);
        return;
    }
    // What the screen then shows, for the first point to compare with.
    m_valid = false;
    m_pageDate = PageDate();
    painter.fillRect(m_view.rect(), Qt::white);
    DrawPart(painter, PlotPart::Page);
    DrawPart(painter, PlotPart::Curves);
    m_pageMap = m_map();
}

void LiveBacking::AddRow(int row) {
    if (!m_keep) {
        // The first point: the page is kept for it and those after it, unless the screen shows
        // another mapping or date line than a page drawn now has.
        m_keep = true;
        const PageMap shownMap = m_pageMap;
        const std::string shownDate = m_pageDate;
        KeepPage();
        if (!SameMap(shownMap, m_pageMap) || shownDate != m_pageDate) m_valid = false;
    }
    if (!Current()) {
        m_view.update();
        return;
    }
    PageBounds bounds;
    bool drawn = false;
    {
        // Measuring only: nothing is drawn on the page.
        QPainter painter(&m_page);
        drawn = m_pass(painter, PlotStage{PlotPart::Curves, row, &bounds});
    }
    const PageMap map = m_map();
    if (!drawn || !SameMap(map, m_pageMap) || PageDate() != m_pageDate) {
        m_valid = false;
        m_view.update();
        return;
    }
    if (bounds.Empty()) return;
    const int w = m_view.width(), h = m_view.height();
    const float margin = PEN_MARGIN_MM;
    const PixelPoint a = map.PageToPixel(w, h, {bounds.xMin - margin, bounds.yMax + margin});
    const PixelPoint b = map.PageToPixel(w, h, {bounds.xMax + margin, bounds.yMin - margin});
    const QRect rect = QRect(QPoint(a.x, a.y), QPoint(b.x, b.y))
                           .normalized()
                           .adjusted(-ROUNDING_MARGIN_PIXELS, -ROUNDING_MARGIN_PIXELS,
                                     ROUNDING_MARGIN_PIXELS, ROUNDING_MARGIN_PIXELS)
                           .intersected(m_view.rect());
    if (rect.isEmpty()) return;
    m_added += rect;
    m_view.update(rect);
}

}  // namespace lab
