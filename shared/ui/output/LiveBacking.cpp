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
    return m_valid && m_image.devicePixelRatio() == ratio &&
           m_image.size() == m_view.size() * ratio;
}

void LiveBacking::DrawWhole() {
    const qreal ratio = m_view.devicePixelRatioF();
    m_image = QImage(m_view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
    // Read before the page is drawn: a later second makes the next point draw everything.
    m_pageDate = PageDate();
    {
        QPainter painter(&m_image);
        m_pass(painter, PlotStage{PlotPart::Page});
    }
    m_page = m_image.copy();
    {
        QPainter painter(&m_image);
        m_pass(painter, PlotStage{PlotPart::Curves});
    }
    m_pageMap = m_map();
    m_valid = true;
}

void LiveBacking::Paint(QPainter& painter, const QPaintEvent& event) {
    const QRegion asked = event.region();
    const bool onlyAdded = Current() && !m_added.isEmpty() && m_added.intersected(asked) == asked;
    m_added = QRegion();
    if (!onlyAdded) {
        DrawWhole();
        painter.drawImage(0, 0, m_image);
        return;
    }
    const qreal ratio = m_image.devicePixelRatio();
    for (const QRect& r : asked)
        painter.drawImage(
            QRectF(r), m_image,
            QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

void LiveBacking::AddRow(int row) {
    if (!Current()) {
        m_view.update();
        return;
    }
    PageBounds bounds;
    bool drawn = false;
    {
        QPainter painter(&m_image);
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
    {
        QPainter painter(&m_image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const qreal ratio = m_image.devicePixelRatio();
        painter.drawImage(QRectF(rect), m_page,
                          QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio,
                                 rect.height() * ratio));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setClipRect(rect);
        m_pass(painter, PlotStage{PlotPart::Curves});
    }
    m_added += rect;
    m_view.update(rect);
}

}  // namespace lab
