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

// The drawing of a graph view kept in an image, with the page under its curves kept aside,
// so that a point added during an acquisition costs only its own segments: the rectangle
// around them gets the page back, then the curves part is drawn again clipped to it. The
// result is the same, pixel for pixel, as drawing everything again, as long as the page
// mapping and the page's date line have not changed; when they have, the view is drawn whole.
class LiveBacking {
public:
    // One engine pass of the view's graph at the given stage; it leaves the page mapping in
    // the document and returns whether the graph was drawn.
    using Pass = std::function<bool(QPainter&, const PlotStage&)>;
    using CurrentMap = std::function<PageMap()>;

    LiveBacking(QWidget& view, Pass pass, CurrentMap map);

    // The view's paint event: copies the kept drawing where only added points asked for a
    // repaint, draws everything again otherwise.
    void Paint(QPainter& painter, const QPaintEvent& event);
    // Draws the segments meeting table row `row` over the kept drawing and repaints their
    // rectangle; repaints the whole view when there is no kept drawing at the view's size, the
    // page mapping changed or the graph no longer draws.
    void AddRow(int row);

private:
    void DrawWhole();
    bool Current() const;

    QWidget& m_view;
    Pass m_pass;
    CurrentMap m_map;
    QImage m_image;
    QImage m_page;
    PageMap m_pageMap;
    std::string m_pageDate;
    bool m_valid = false;
    // What added points asked to repaint since the last paint event.
    QRegion m_added;
};

}  // namespace lab
