#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>

#include "bench/shell/ViewGeometry.h"
#include "shared/ui/shell/DocumentView.h"

class QPainter;

namespace lab {
class LiveBacking;
struct PlotMapping;
struct PlotStage;
}  // namespace lab

namespace vex {

class BenchChange;
class CFitDlg;
class CGraphSet;
class CPointEditDlg;
class CVexApp;
class CVexDoc;

// The single view of a bench document: draws its current graph, reads values off the curves
// with the mouse and the arrow keys, zooms on a rectangle, hands clicks and rectangles to the
// fit selection while the regression dialog is open, and carries out the commands that open
// the program's dialogs.
class CVexView : public lab::DocumentView<CVexDoc> {
    Q_OBJECT
public:
    CVexView(CVexDoc* doc, CVexApp& app, QWidget* parent = nullptr);
    ~CVexView() override;

    // After the frame is built: sizes the child frame and registers frame and view in the
    // document.
    void OnInitialUpdate();
    void OnActivateView(bool activate);
    // Draws the document's current graph with the screen or the printer mapping.
    void OnDraw(QPainter& painter, const lab::PlotMapping& mapping);
    void OnPrint(QPainter& painter, QPrinter& printer) override;
    // A point was stored in table row `row` during an acquisition: only its segments are
    // drawn, unless the scale changed.
    void OnPointAdded(int row);

    // The page mapping of the last drawing, shown on this view's client area.
    lab::PageMap Map() const;
    // Its conversions with this view's client area: pixels, page millimetres ("logical"),
    // displayed units ("data") and raw table values.
    lab::PlotPoint PixelToLogical(float px, float py) const;
    lab::PlotPoint LogicalToData(lab::PlotPoint logical) const;
    lab::PlotPoint DataToRaw(lab::PlotPoint data) const;
    lab::PlotPoint RawToData(lab::PlotPoint raw) const;
    lab::PlotPoint DataToLogical(lab::PlotPoint data) const;
    lab::PixelPoint LogicalToPixel(lab::PlotPoint logical) const;
    // Repaints the area of the mark at display point (x, y).
    void InvalidateMark(float x, float y);

    // Mouse and keyboard, in client pixels.
    void OnLButtonDown(QPoint point);
    void OnMouseMove(QPoint point);
    void OnLButtonUp(QPoint point);
    void OnKeyDown(int key, int repeat);

    // Commands.
    void OnInitCoordinates();  // 32775
    void OnZoomWindow();       // 32771
    void OnZoomAll();          // 32773
    void OnRegressions();      // 32791
    void OnExportText();       // 32793
    void OnCurves();           // 32794
    void OnLabmaster();        // 32795
    void OnEurosmart();        // 32796
    void OnAcqSeries();        // 32797
    void OnAcqTimed();         // 32798
    void OnEditPoints();       // 32799

    bool UpdateCommand(int id, lab::CommandState& state) override;
    bool OnCommand(int id) override;

    int16_t m_zoomArm = -1;
    CFitDlg* m_pFitDlg = nullptr;
    CGraphSet* m_pGraphs = nullptr;
    CPointEditDlg* m_pEditDlg = nullptr;
    CVexApp& m_app;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // What the rectangle being dragged is for.
    enum class Pending { None, Select, Zoom };

    void SelectThisDocument();
    void FinishSelection();
    // The fit selection's points of the current curve, before the picking changes them.
    BenchChange PickChange() const;
    void FinishZoom();
    void MoveMark(float x, float y);
    // One screen pass of the given stage (see lab::PlotStage); whether the graph was drawn.
    bool DrawStage(QPainter& painter, const lab::PlotStage& stage);

    Pending m_pending = Pending::None;
    // A zoom rectangle has been used since "Zoom fenêtre": the next complete drawing ends the
    // arm. Repaints before that (a menu closing over the view, focus coming back) keep it.
    bool m_zoomUsed = false;
    std::unique_ptr<lab::LiveBacking> m_backing;
};

}  // namespace vex
