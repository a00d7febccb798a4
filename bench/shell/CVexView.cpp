/*
 * Shows one bench document and turns mouse, keys and commands into actions on it. Screen painting
 * goes through m_backing, which calls back into DrawStage, while printing goes through OnDraw;
 * both end in DrawBenchDocument. A left press picks points, places the mark or starts a zoom
 * rectangle, and m_pending carries a started drag from press to release. Positions go from pixel
 * to page to data to raw values through a map taken from the document. Commands that open a bench
 * dialog first make this document the application's current one.
 */
#include "bench/shell/CVexView.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "bench/batch/TextExport.h"
#include "bench/dialogs/CCurveSelectDlg.h"
#include "bench/dialogs/CFitDlg.h"
#include "bench/dialogs/CPointEditDlg.h"
#include "bench/document/BenchChange.h"
#include "bench/document/BenchPlotSource.h"
#include "bench/document/CGraphSet.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/AcquisitionCommands.h"
#include "bench/shell/BenchCommands.h"
#include "bench/shell/BenchPlotPainter.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/DocumentViews.h"
#include "bench/shell/ShellResources.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/RecordingDrawContext.h"
#include "shared/ui/framework/DialogControls.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/MenuResource.h"
#include "shared/ui/framework/Prompt.h"
#include "shared/ui/output/LiveBacking.h"
#include "shared/ui/output/QtDrawContext.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/MdiMainWindow.h"

namespace vex {

namespace {

constexpr const char* TEXT_FILTER = QT_TRANSLATE_NOOP(
    "vex::CVexView", "Fichiers texte (*.txt) | *.txt |Tous les fichiers (*.*) | *.* ||");

constexpr const char* ZOOM_REFUSED_TEXT = QT_TRANSLATE_NOOP(
    "vex::CVexView", "Zoom impossible : le rectangle contient moins de deux points d'une courbe");

// Whether the current graph keeps two points of one curve inside the raw window, as the plot
// engine needs to draw it.
bool GraphDrawableIn(CVexDoc& doc, const RawWindow& w) {
    BenchPlotSource source(doc);
    // The recording context only satisfies the plot's constructor. Asking the engine itself keeps
    // this test in step with what it can really draw.
    lab::RecordingDrawContext unused;
    lab::CPlot plot(unused, source, lab::BENCH_STYLE, lab::CPlot::SCREEN_UNITS_PER_MM);
    plot.SetWindow(w.xMin, w.yMin, w.xMax, w.yMax);
    return plot.HasCartesianPoints(doc.m_graphType);
}

}  // namespace

CVexView::CVexView(CVexDoc* doc, CVexApp& app, QWidget* parent)
    : DocumentView(doc, parent), m_app(app) {
    // OnMouseMove stores the pointer position even with no button held, and Qt sends such moves
    // only with tracking on.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the widget before paintEvent, so the painting has to cover every exposed
    // pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pGraphs = doc->m_pGraphs.get();
    m_backing = std::make_unique<lab::LiveBacking>(
        *this,
        [this](QPainter& painter, const lab::PlotStage& stage) {
            return DrawStage(painter, stage);
        },
        [this] { return Map(); });
}

// The regression dialog's pointer is cleared and its signals are disconnected before it closes;
// otherwise its Closed signal could run the lambda from OnRegressions on a view that is being
// destroyed.
CVexView::~CVexView() {
    if (m_pFitDlg) {
        CFitDlg* dlg = m_pFitDlg;
        m_pFitDlg = nullptr;
        disconnect(dlg, nullptr, this, nullptr);
        dlg->CloseWithView();
        delete dlg;
    }
    if (m_pEditDlg) {
        m_pEditDlg->DetachFromView();
        delete m_pEditDlg;
        m_pEditDlg = nullptr;
    }
    // Cleared only when it still names this view, so another view registered since then keeps its
    // entry.
    if (m_pDoc->m_window.m_pView == this) m_pDoc->m_window.m_pView = nullptr;
}

void CVexView::OnInitialUpdate() {
    // Climbs to the enclosing MDI window. Without one, frame ends up null: the resizing is
    // skipped, but the view still registers with the document.
    QWidget* frame = parentWidget();
    while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
    if (frame) {
        // The child window is made taller than the client height by its caption.
        const QSize size(m_pDoc->m_window.m_frameWidth, m_pDoc->m_window.m_frameHeight + 24);
        if (auto* child = qobject_cast<lab::MdiChild*>(frame))
            child->SetDocumentFrameSize(size);
        else
            frame->resize(size);
        frame->update();
    }
    m_pDoc->m_window.m_pFrame = frame;
    m_pDoc->m_window.m_pView = this;
    m_pGraphs = m_pDoc->m_pGraphs.get();
}

void CVexView::OnActivateView(bool activate) {
    if (activate) SelectThisDocument();
}

void CVexView::SelectThisDocument() {
    m_app.m_curDoc = m_pDoc->m_docIndex;
}

// Read again on every call, because each drawing pass saves its geometry into the document and a
// stored map would convert with an old scale.
lab::PageMap CVexView::Map() const {
    return lab::PageMap::From(*m_pDoc);
}

lab::PlotPoint CVexView::PixelToLogical(float px, float py) const {
    return Map().PixelToPage(width(), height(), px, py);
}

lab::PlotPoint CVexView::LogicalToData(lab::PlotPoint l) const {
    return Map().PageToData(l);
}

lab::PlotPoint CVexView::DataToRaw(lab::PlotPoint d) const {
    return Map().DataToRaw(d);
}

lab::PlotPoint CVexView::RawToData(lab::PlotPoint r) const {
    return Map().RawToData(r);
}

lab::PlotPoint CVexView::DataToLogical(lab::PlotPoint d) const {
    return Map().DataToPage(d);
}

lab::PixelPoint CVexView::LogicalToPixel(lab::PlotPoint l) const {
    return Map().PageToPixel(width(), height(), l);
}

// Takes data coordinates, the form in which the mark is stored, and repaints only the pixels
// around it.
void CVexView::InvalidateMark(float x, float y) {
    update(MarkPixelRect(LogicalToPixel(DataToLogical({x, y}))));
}

void CVexView::OnDraw(QPainter& painter, const lab::PlotMapping& mapping) {
    SelectThisDocument();
    // The selection rectangle is for the screen only, and goes first so that the graph is drawn
    // over it.
    if (!mapping.printing && m_pFitDlg) m_tracker.Draw(painter);
    const lab::DataWindow zoom = ZoomWindow();
    // A zoom arm ends only after a successful drawing: m_zoomArm goes from 0 to -1, so the next
    // left press places the mark instead of starting another rectangle.
    if (DrawBenchDocument(painter, *m_pDoc, m_pDoc->m_graphType, mapping, zoom) == 0 &&
        m_zoomUsed) {
        m_zoomArm = -1;
        m_zoomUsed = false;
    }
}

// Callback of m_backing that does the work of OnDraw in parts. A clipped painter counts as a
// partial drawing, so it leaves the zoom arm as it is. The result tells whether the graph was
// drawn.
bool CVexView::DrawStage(QPainter& painter, const lab::PlotStage& stage) {
    const lab::PlotMapping mapping = lab::WindowPlotMapping(width(), height(), *m_pDoc);
    const lab::DataWindow zoom = ZoomWindow();
    if (stage.part == lab::PlotPart::Page) {
        // The page part of a complete drawing: what OnDraw does before the graph.
        SelectThisDocument();
        if (m_pFitDlg) m_tracker.Draw(painter);
    }
    const bool drawn =
        DrawBenchDocument(painter, *m_pDoc, m_pDoc->m_graphType, mapping, zoom, stage) == 0;
    // Only the curves part of a complete drawing ends a used zoom arm, as OnDraw does.
    const bool complete =
        stage.part != lab::PlotPart::Page && stage.DrawsOverlays() && !painter.hasClipping();
    if (drawn && complete && m_zoomUsed) {
        m_zoomArm = -1;
        m_zoomUsed = false;
    }
    return drawn;
}

void CVexView::OnPointAdded(int row) {
    m_backing->AddRow(row);
}

void CVexView::OnPrint(QPainter& painter, QPrinter& printer) {
    OnDraw(painter, lab::PrintPlotMapping(printer.resolution()));
}

void CVexView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // While the regression dialog is open, DrawStage already draws the tracker with the page, so
    // the code after this call leaves it out.
    m_backing->Paint(painter, *event);
    // While a zoom rectangle is dragged it shows as a rubber band over the graph.
    if (!m_pFitDlg && m_tracker.CurrentGesture() != lab::RectTracker::Gesture::None)
        m_tracker.Draw(painter);
}

// The regression dialog takes precedence: while it is open, a press toggles a nearby point or
// starts a selection rectangle, even if a zoom is armed. Without it, a non-zero m_zoomArm places
// the mark and 0 starts a zoom rectangle.
void CVexView::OnLButtonDown(QPoint point) {
    SelectThisDocument();
    const lab::PlotPoint d = LogicalToData(PixelToLogical(point.x(), point.y()));
    if (m_pFitDlg) {
        // Prepared before ToggleNearPoint alters the flags, so that the undo step can hold their
        // earlier state. When no point is hit, r is 0 and the change is dropped unrecorded.
        BenchChange pick = PickChange();
        const int16_t r = m_pGraphs->ToggleNearPoint(m_pFitDlg->m_pickMode, m_pDoc->m_graphType,
                                                     m_pDoc->m_curve, d.x, d.y, 0.03f);
        if (r != 0) {
            pick.Record();
            m_pFitDlg->UpdateCount(r);
            update(PickPixelRect(point));
            return;
        }
        m_tracker.Press(point);
        m_pending = Pending::Select;
        return;
    }
    if (m_zoomArm != 0) {
        // A non-zero reference position is what makes DrawBenchDocument show the mark.
        m_pDoc->m_window.m_refX = static_cast<int16_t>(point.x());
        m_pDoc->m_window.m_refY = static_cast<int16_t>(point.y());
        InvalidateMark(m_pDoc->m_window.m_markX, m_pDoc->m_window.m_markY);
        // Near a point the mark snaps to it and an open point editor shows its row; elsewhere the
        // mark takes the pressed position. The cursor holds raw values, hence the conversion to
        // data values.
        if (m_pGraphs->FindPoint(d.x, d.y, 0.02f)) {
            const lab::PlotPoint mark = RawToData({m_pGraphs->CursorX(), m_pGraphs->CursorY()});
            m_pDoc->m_window.m_markX = mark.x;
            m_pDoc->m_window.m_markY = mark.y;
            if (m_pEditDlg) m_pEditDlg->ShowRow(m_pGraphs->CursorRow());
        } else {
            m_pDoc->m_window.m_markX = d.x;
            m_pDoc->m_window.m_markY = d.y;
        }
        InvalidateMark(m_pDoc->m_window.m_markX, m_pDoc->m_window.m_markY);
        return;
    }
    // Always a new rectangle: the previous one is not shown in this mode and was drawn at an
    // earlier scale, so grabbing it would zoom somewhere the user did not drag.
    m_tracker.PressNew(point);
    m_pending = Pending::Zoom;
}

void CVexView::OnMouseMove(QPoint point) {
    // During a drag Qt can report positions far outside the widget. An x of 40000 is stored as
    // 32767, where a plain 16-bit cast would wrap it to -25536.
    m_pDoc->m_window.m_mouseX = static_cast<int16_t>(std::clamp(point.x(), -32768, 32767));
    m_pDoc->m_window.m_mouseY = static_cast<int16_t>(std::clamp(point.y(), -32768, 32767));
    if (m_pending == Pending::None) return;
    m_tracker.Move(point);
    update();
}

void CVexView::OnLButtonUp(QPoint point) {
    if (m_pending == Pending::None) return;
    const Pending pending = m_pending;
    // Copied and cleared at once, so that the early return for an empty rectangle also leaves no
    // drag pending.
    m_pending = Pending::None;
    // Read before Release, while the drag is still in progress. It is false when the press took
    // hold of an existing selection rectangle; that drag goes on to FinishSelection whatever
    // Release returns.
    const bool newBand = m_tracker.CurrentGesture() == lab::RectTracker::Gesture::RubberBand;
    const bool done = m_tracker.Release(point);
    if (newBand && done) m_tracker.ToggleResizeStyle();
    UpdateAllViews(*m_pDoc);
    // A click that drew no rectangle selects nothing and zooms nowhere.
    if (newBand && !done) return;
    if (pending == Pending::Select)
        FinishSelection();
    else
        FinishZoom();
}

void CVexView::FinishSelection() {
    // The dialog is modeless, and its Closed signal may have cleared the pointer during the drag.
    if (!m_pFitDlg) return;
    const QRect r = m_tracker.m_rect;
    // Pixel y grows downwards, so the bottom edge of the rectangle gives the lower corner in data
    // coordinates.
    const lab::PlotPoint lowLeft = LogicalToData(PixelToLogical(r.left(), r.bottom()));
    const lab::PlotPoint upRight = LogicalToData(PixelToLogical(r.right(), r.top()));
    BenchChange pick = PickChange();
    const int16_t count =
        m_pGraphs->SelectInRect(m_pFitDlg->m_pickMode, m_pDoc->m_graphType, m_pDoc->m_curve,
                                lowLeft.x, lowLeft.y, upRight.x, upRight.y);
    pick.Record();
    m_pFitDlg->UpdateCount(count);
}

// Callers must have checked m_pFitDlg, whose pick mode chooses the step's name: non-zero for
// selecting, 0 for deselecting. The change covers the flags of the current graph and curve, and
// the caller records it after altering them.
BenchChange CVexView::PickChange() const {
    BenchChange change(
        *m_pDoc,
        lab::CrtFormat(
            m_pFitDlg->m_pickMode
                ? QT_TRANSLATE_NOOP("lab::UndoStep", "Sélectionner des points de la courbe %d")
                : QT_TRANSLATE_NOOP("lab::UndoStep", "Désélectionner des points de la courbe %d"),
            m_pDoc->m_curve));
    change.Flags(m_pDoc->m_graphType, m_pDoc->m_curve, 1);
    return change;
}

void CVexView::FinishZoom() {
    const QRect r = m_tracker.m_rect;
    // The zoom window is kept in raw values, so both corners go through the whole chain of
    // conversions before they are tested or stored.
    const lab::PlotPoint a = DataToRaw(LogicalToData(PixelToLogical(r.left(), r.top())));
    const lab::PlotPoint b = DataToRaw(LogicalToData(PixelToLogical(r.right(), r.bottom())));
    const RawWindow w = WindowFromCorners(a, b);
    // The rectangle belongs to the scale it was dragged at; a fit selection must not grab it.
    m_tracker.m_rect = QRect();
    if (!GraphDrawableIn(*m_pDoc, w)) {
        // Zooming there would leave an empty view: the graph stays as it was and the user
        // learns why.
        m_zoomArm = -1;
        m_zoomUsed = false;
        // A view whose top-level window is not the main frame has no pane to write to, and the
        // refusal then shows no message.
        if (auto* frame = qobject_cast<lab::MdiMainWindow*>(window()))
            frame->SetPaneText(0, tr(ZOOM_REFUSED_TEXT));
        UpdateAllViews(*m_pDoc);
        return;
    }
    m_zoomXMin = w.xMin;
    m_zoomXMax = w.xMax;
    m_zoomYMin = w.yMin;
    m_zoomYMax = w.yMax;
    // Marks the new window as not yet drawn; the arm stays 0 until OnDraw or DrawStage has drawn
    // the graph with it.
    m_zoomUsed = true;
    UpdateAllViews(*m_pDoc);
}

// The old place has to be invalidated before the fields are overwritten, or the former mark would
// stay on the screen.
void CVexView::MoveMark(float x, float y) {
    InvalidateMark(m_pDoc->m_window.m_markX, m_pDoc->m_window.m_markY);
    m_pDoc->m_window.m_markX = x;
    m_pDoc->m_window.m_markY = y;
    InvalidateMark(x, y);
}

void CVexView::OnKeyDown(int key, int repeat) {
    if (!m_pGraphs->HasCursor()) return;
    if (key != Qt::Key_Left && key != Qt::Key_Right) return;
    // Qt may merge auto-repeated presses into one event: a count of 3 moves the cursor three
    // times, but the mark only once, to the final point.
    for (int i = 0; i < repeat; ++i) {
        if (key == Qt::Key_Left)
            m_pGraphs->CursorPrev();
        else
            m_pGraphs->CursorNext();
    }
    // On a point that lacks either value the cursor has moved, but the mark and the editor's row
    // stay where they were, as there is no position to show.
    if (!lab::HasValue(m_pGraphs->CursorX()) || !lab::HasValue(m_pGraphs->CursorY())) return;
    const lab::PlotPoint mark = RawToData({m_pGraphs->CursorX(), m_pGraphs->CursorY()});
    MoveMark(mark.x, mark.y);
    if (m_pEditDlg) m_pEditDlg->ShowRow(m_pGraphs->CursorRow());
}

void CVexView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(event->position().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

void CVexView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint());
}

void CVexView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OnLButtonUp(event->position().toPoint());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CVexView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        OnKeyDown(event->key(), std::max(1, event->count()));
        return;
    }
    // Escape abandons the drag. With m_pending at None, the button release that follows returns at
    // once and neither selects nor zooms.
    if (event->key() == Qt::Key_Escape && m_pending != Pending::None) {
        m_pending = Pending::None;
        m_tracker.Cancel();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CVexView::contextMenuEvent(QContextMenuEvent* event) {
    lab::TrackPopupMenu(ContextMenu130(), event->globalPos(), *this, this);
}

// Focus can come back to the view without a new window activation, so the document is selected
// here too.
void CVexView::focusInEvent(QFocusEvent* event) {
    SelectThisDocument();
    QWidget::focusInEvent(event);
}

// Hides the mark through the zero reference position; the mark's own coordinates are kept.
void CVexView::OnInitCoordinates() {
    m_pDoc->m_window.m_refX = 0;
    m_pDoc->m_window.m_refY = 0;
    UpdateAllViews(*m_pDoc);
}

// Arms the zoom, so that the next left press starts a rectangle. The graph has not changed yet, so
// nothing is redrawn.
void CVexView::OnZoomWindow() {
    m_zoomArm = 0;
    m_zoomUsed = false;
}

// Also disarms a zoom that was chosen but not yet dragged.
void CVexView::OnZoomAll() {
    ClearZoomWindow();
    m_zoomArm = -1;
    m_zoomUsed = false;
    UpdateAllViews(*m_pDoc);
}

void CVexView::OnExportText() {
    // The question about an existing file is asked below, so the dialog must not ask too.
    const QString path =
        lab::SaveFileName(this, QStringLiteral("*.txt"), tr(TEXT_FILTER), QString(), false);
    if (path.isEmpty()) return;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        existing.close();
        if (lab::MessageBox(tr("Ce fichier existe déjà. Voulez-vous le remplacer ?"),
                            lab::Buttons::YesNo, lab::Icon::Question, this) != lab::Answer::Yes)
            return;
    }
    const lab::FileResult result = WriteTextExport(*m_pDoc, lab::PathBytes(path));
    if (!result.ok)
        lab::MessageBox(lab::FileMessage(result.message), lab::Buttons::Ok, lab::Icon::Error, this);
}

void CVexView::OnRegressions() {
    SelectThisDocument();
    // The flag is the application's, which limits the program to one regression dialog for all its
    // documents.
    if (m_app.m_fitDlgOpen) return;
    m_pFitDlg = new CFitDlg(m_app, this);
    connect(m_pFitDlg, &CFitDlg::RedrawViews, this, [this] { UpdateAllViews(*m_pDoc); });
    // Clearing the pointer gives left presses back to the mark and the zoom, and the repaint
    // removes the selection rectangle.
    connect(m_pFitDlg, &CFitDlg::Closed, this, [this] {
        m_pFitDlg = nullptr;
        update();
    });
    m_app.m_fitDlgOpen = 1;
    m_pFitDlg->Create();
}

void CVexView::OnCurves() {
    SelectThisDocument();
    CCurveSelectDlg dlg(m_app, this);
    dlg.DoModal();
}

// The editor is modeless and stays in m_pEditDlg, through which clicks and arrow keys show the
// cursor's row; the view's destructor deletes one that is still there.
void CVexView::OnEditPoints() {
    SelectThisDocument();
    if (m_app.m_editDlgOpen) return;
    m_pEditDlg = new CPointEditDlg(m_app, this, this);
    m_app.m_editDlgOpen = 1;
    m_pEditDlg->Create();
}

// The dialog receives the application but no document, so the current document must be set before
// it runs. The same holds for the next three commands.
void CVexView::OnLabmaster() {
    SelectThisDocument();
    RunLabmasterDialog(m_app, this);
}

void CVexView::OnEurosmart() {
    SelectThisDocument();
    RunEurosmartDialog(m_app, this);
}

void CVexView::OnAcqSeries() {
    SelectThisDocument();
    RunSeriesAcquisition(m_app, this);
}

void CVexView::OnAcqTimed() {
    SelectThisDocument();
    RunTimedAcquisition(m_app, this);
}

// Reads the same table as OnCommand, so a command's state and its action share one entry.
bool CVexView::UpdateCommand(int id, lab::CommandState& state) {
    return BenchCommands().Update(*this, id, state);
}

bool CVexView::OnCommand(int id) {
    return BenchCommands().Run(*this, id);
}

}  // namespace vex
