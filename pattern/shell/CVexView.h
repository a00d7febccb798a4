#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>

#include "pattern/document/CPointCursor.h"
#include "shared/plot/PageMap.h"
#include "shared/ui/shell/DocumentView.h"

class QPainter;

namespace lab {
class LiveBacking;
struct PlotStage;
}  // namespace lab

namespace goniax {

class CVexApp;
class CVexDoc;

// Asks every view of the document to repaint.
void UpdateAllViews(CVexDoc& doc);

// The view of one pattern document in its child window: draws the emission diagram, marks and
// steps through points, picks regression points, zooms, and carries the document's commands.
class CVexView : public lab::DocumentView<CVexDoc> {
    Q_OBJECT
public:
    CVexView(CVexDoc* doc, CVexApp& app, QWidget* parent = nullptr);
    ~CVexView() override;

    // Links the document to this view and its frame, sizes the frame to the document's client
    // size and creates the point cursor.
    void OnInitialUpdate();
    // One drawing pass on screen (printing false) or on a printer page.
    void OnDraw(QPainter& painter, bool printing);
    void OnPrint(QPainter& painter, QPrinter& printer) override;
    // Displayed data units of a client pixel (table value times the axis multiplier).
    lab::PlotPoint PixelToData(int px, int py) const;
    // Repaints this view (the document's only one).
    void Invalidate();
    // A scan stored its point in table row `row`: only the new segments are drawn, unless the
    // scale changed.
    void OnPointAdded(int row);

    void OnLButtonDown(QPoint p);
    void OnLButtonUp(QPoint p);
    void OnMouseMove(QPoint p, bool leftDown);
    void OnKeyDown(int key, int repeat);
    void OnContextMenu(QPoint globalPos);

    // Commands.
    void OnCursorInit();  // 131
    void OnZoomWindow();  // 32771, 32794
    void OnZoomAll();     // 32773, 32795; also called after an acquisition or a graphs change
    void OnWriteTxt();    // 32804

    bool UpdateCommand(int id, lab::CommandState& state) override;
    bool OnCommand(int id) override;

    // Client area of the child frame, in pixels, keeping its position.
    void SizeFrameToClient(int width, int height);
    // Child frame to the top left corner of its area, size unchanged.
    void MoveFrameToTopLeft();

    std::unique_ptr<CPointCursor> m_pCursor;
    int16_t m_zoomMode = -1;
    CVexApp& m_app;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PickRegressionPoint();
    bool InsideZoom(float x, float y, bool inclusive) const;
    QWidget* Frame() const;
    // One screen pass of the given stage (see lab::PlotStage); whether the graph was drawn.
    bool DrawStage(QPainter& painter, const lab::PlotStage& stage);

    // A zoom rectangle has been used since "Zoom fenêtre": the next complete drawing ends the
    // arm. Repaints before that (a menu closing over the view, focus coming back) keep it.
    bool m_zoomUsed = false;
    std::unique_ptr<lab::LiveBacking> m_backing;
    // Which curves the kept drawing names: a newly shown curve changes its page.
    int16_t m_drawnShownMask = 0;
    int16_t m_drawnAcquiredMask = 0;
};

}  // namespace goniax
