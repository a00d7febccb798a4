#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <functional>
#include <string>

#include "shared/plot/PageMap.h"
#include "shared/plot/PlotStage.h"

class QPainter;
class QPaintEvent;
class QWidget;

namespace lab {

// The page under the curves of a graph view kept in an image, so that a point added during an
// acquisition costs only its own segments: the rectangle around them gets the page back, then
// the curves part is drawn again clipped to it. The result is the same, pixel for pixel, as
// drawing everything again, as long as the page mapping and the page's date line have not
// changed; when they have, the view is drawn whole. The image (a megabyte and more for a large
// view) is made by the first added point: a view that shows no acquisition is drawn without it.
class LiveBacking {
public:
    // One engine pass of the view's graph at the given stage; it leaves the page mapping in
    // the document and returns whether the graph was drawn.
    using Pass = std::function<bool(QPainter&, const PlotStage&)>;
    using CurrentMap = std::function<PageMap()>;

    LiveBacking(QWidget& view, Pass pass, CurrentMap map);

    // The view's paint event: where only added points asked for a repaint, the kept page and
    // the curves over it clipped there; everything drawn again otherwise.
    void Paint(QPainter& painter, const QPaintEvent& event);
    // Repaints the rectangle of the segments meeting table row `row`; repaints the whole view
    // when the page mapping changed since the page was kept or the graph no longer draws.
    void AddRow(int row);

private:
    void KeepPage();
    bool Current() const;
    void DrawPart(QPainter& painter, PlotPart part);

    QWidget& m_view;
    Pass m_pass;
    CurrentMap m_map;
    QImage m_page;
    PageMap m_pageMap;
    std::string m_pageDate;
    bool m_valid = false;
    // Points were added: each whole drawing keeps its page from then on.
    bool m_keep = false;
    // What added points asked to repaint since the last paint event.
    QRegion m_added;
};

}  // namespace lab
