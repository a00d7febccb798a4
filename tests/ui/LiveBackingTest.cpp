#include <gtest/gtest.h>

#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <vector>

#include "shared/ui/output/LiveBacking.h"

namespace {

// A view drawn through a LiveBacking by passes that leave their painter changed, as the
// engine's do, and that note the surface each drew on.
class BackedView : public QWidget {
public:
    BackedView()
        : m_backing(
              *this, [this](QPainter& p, const lab::PlotStage& stage) { return Pass(p, stage); },
              [] { return lab::PageMap{}; }) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(320, 210);
    }

    lab::LiveBacking& Backing() { return m_backing; }
    std::vector<int> surfaces;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        m_backing.Paint(painter, *event);
    }

private:
    bool Pass(QPainter& p, const lab::PlotStage& stage) {
        if (stage.bounds) return true;  // the point's extent: none here
        surfaces.push_back(p.device()->devType());
        if (stage.part == lab::PlotPart::Page) {
            p.setPen(QColor(0, 0, 255));
            for (int x = 10; x < width(); x += 40) p.drawLine(x, 5, x, height() - 5);
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(13);
            p.setFont(font);
            p.drawText(QPointF(14, 30), QStringLiteral("Diagramme 0,50 mW"));
            p.setBrush(QColor(250, 200, 0));  // left set: the next pass must not see it
            p.setPen(QPen(QColor(0, 128, 0), 3));
            return true;
        }
        p.drawRect(200, 120, 60, 40);
        p.drawPolyline(QPolygonF({{20, 190}, {90, 80}, {160, 150}, {300, 20}}));
        p.drawText(QPointF(150, 200), QStringLiteral("courbe 1"));
        return true;
    }

    lab::LiveBacking m_backing;
};

TEST(LiveBacking, ViewDrawnOnScreenMatchesTheViewDrawnOverItsKeptPage) {
    BackedView view;
    const QImage onScreen = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(view.surfaces, std::vector<int>({QInternal::Widget, QInternal::Widget}));
    // The first added point keeps the page; from then on a whole drawing draws the page into
    // that image and the curves over it on screen.
    view.Backing().AddRow(0);
    ASSERT_EQ(view.surfaces.back(), QInternal::Image);
    view.surfaces.clear();
    const QImage overKeptPage = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(view.surfaces, std::vector<int>({QInternal::Image, QInternal::Widget}));
    EXPECT_EQ(onScreen, overKeptPage);
}

}  // namespace
