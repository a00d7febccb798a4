/*
 * Shows one pattern document and turns mouse, keys and commands into changes of its mark, zoom and
 * regression points. Painting goes through the backing, which draws by way of DrawStage; printing
 * uses OnDraw in one pass. m_zoomMode steers the mouse: at 0 a drag selects the zoom rectangle,
 * otherwise a click sets the mark and may pick a regression point. The mark is kept in page data
 * coordinates, the cursor and zoom window in raw ones, and PageMap converts between them.
 * OnInitialUpdate must come before input, since it creates the cursor.
 */
#include "pattern/shell/CVexView.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "pattern/batch/TextExport.h"
#include "pattern/dialogs/CFitDlg.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/document/FitPicking.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/PatternCommands.h"
#include "pattern/shell/PatternPlotPainter.h"
#include "pattern/shell/ShellResources.h"
#include "shared/core/NoValue.h"
#include "shared/ui/framework/DialogControls.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/MenuResource.h"
#include "shared/ui/framework/Prompt.h"
#include "shared/ui/output/LiveBacking.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/StandardCommands.h"

namespace goniax {
namespace {

constexpr float CLICK_TOLERANCE = 0.02f;

const char* const TEXT_FILTER = QT_TRANSLATE_NOOP(
    "goniax::CVexView", "Fichiers texte (*.txt) | *.txt |Tous les fichiers (*.*) | *.* ||");

}  // namespace

// A document without a view is left alone.
void UpdateAllViews(CVexDoc& doc) {
    if (doc.m_window.m_pView) doc.m_window.m_pView->Invalidate();
}

CVexView::CVexView(CVexDoc* doc, CVexApp& app, QWidget* parent)
    : DocumentView(doc, parent), m_app(app) {
    // Qt no longer clears the background, so each paint has to cover the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is down, and m_mouseX and m_mouseY
    // would stand still.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_backing = std::make_unique<lab::LiveBacking>(
        *this,
        [this](QPainter& painter, const lab::PlotStage& stage) {
            return DrawStage(painter, stage);
        },
        [this] { return lab::PageMap::From(*m_pDoc); });
}

CVexView::~CVexView() {
    // Clears the link only if it still names this view, so another view registered since then
    // keeps its place.
    if (m_pDoc && m_pDoc->m_window.m_pView == this) m_pDoc->m_window.m_pView = nullptr;
}

// Climbs the parents to the nearest MDI window. A view outside one gets its direct parent, which
// may be null.
QWidget* CVexView::Frame() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w)) return w;
    return parentWidget();
}

void CVexView::OnInitialUpdate() {
    m_pDoc->m_window.m_pView = this;
    m_pDoc->m_window.m_pFrame = Frame();
    SizeFrameToClient(m_pDoc->m_window.m_frameWidth + 4, m_pDoc->m_window.m_frameHeight + 4);
    m_pCursor = std::make_unique<CPointCursor>(m_pDoc, 10);
}

void CVexView::SizeFrameToClient(int width, int height) {
    QWidget* frame = Frame();
    if (!frame) {
        resize(width, height);
        return;
    }
    // The frame's title bar and borders are its contents margins, known even before the frame
    // has placed the view.
    const QMargins m = frame->contentsMargins();
    // A client of 804 x 561 with margins of 4 left, 30 top, 4 right and 4 bottom needs a frame of
    // 812 x 595.
    const QSize size(width + m.left() + m.right(), height + m.top() + m.bottom());
    if (auto* child = qobject_cast<lab::MdiChild*>(frame))
        child->SetDocumentFrameSize(size);
    else
        frame->resize(size);
}

void CVexView::MoveFrameToTopLeft() {
    if (QWidget* frame = Frame()) frame->move(0, 0);
    Invalidate();
}

lab::PlotPoint CVexView::PixelToData(int px, int py) const {
    return lab::PageMap::From(*m_pDoc).PixelToData(width(), height(), static_cast<float>(px),
                                                   static_cast<float>(py));
}

void CVexView::Invalidate() {
    update();
}

// A changed mask means that other curves are shown or acquired than in the last drawing, so
// everything is repainted. Otherwise the backing is given just the new row.
void CVexView::OnPointAdded(int row) {
    if (m_pDoc->m_shownMask != m_drawnShownMask || m_pDoc->m_acquiredMask != m_drawnAcquiredMask) {
        update();
        return;
    }
    m_backing->AddRow(row);
}

void CVexView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_backing->Paint(painter, *event);
    // Drawn after the backing, so the rectangle lies on top of the graph.
    if (m_tracker.CurrentGesture() != lab::RectTracker::Gesture::None) m_tracker.Draw(painter);
}

void CVexView::OnDraw(QPainter& painter, bool printing) {
    m_pDoc->RefreshTitle();
    if (auto* child = qobject_cast<lab::MdiChild*>(Frame())) child->RefreshTitle();
    const lab::DataWindow zoom = ZoomWindow();
    // A print takes its scale from the printer's resolution, a window drawing from the size of the
    // view.
    const lab::PlotMapping mapping = printing
                                         ? lab::PrintPlotMapping(painter.device()->logicalDpiX())
                                         : lab::WindowPlotMapping(width(), height(), *m_pDoc);
    const bool drawn = DrawPatternDocument(painter, *m_pDoc, mapping, zoom,
                                           m_pCursor && m_pCursor->HasPoint()) == 0;
    // A zoom is used once: the drawing after its rectangle ends the arm.
    if (drawn && m_zoomUsed && m_tracker.CurrentGesture() == lab::RectTracker::Gesture::None) {
        // -1 disarms the zoom, so clicks set the mark again; the zoom window's limits are not
        // touched here.
        m_zoomMode = -1;
        m_zoomUsed = false;
    }
}

bool CVexView::DrawStage(QPainter& painter, const lab::PlotStage& stage) {
    if (stage.part == lab::PlotPart::Page) {
        // The page part of a complete drawing: what OnDraw does before the graph.
        m_pDoc->RefreshTitle();
        if (auto* child = qobject_cast<lab::MdiChild*>(Frame())) child->RefreshTitle();
        // Remembered for OnPointAdded, which compares them with the document's masks.
        m_drawnShownMask = m_pDoc->m_shownMask;
        m_drawnAcquiredMask = m_pDoc->m_acquiredMask;
    }
    const lab::DataWindow zoom = ZoomWindow();
    const bool drawn =
        DrawPatternDocument(painter, *m_pDoc, lab::WindowPlotMapping(width(), height(), *m_pDoc),
                            zoom, m_pCursor && m_pCursor->HasPoint(), stage) == 0;
    // Only the curves part of a complete drawing ends a used zoom arm, as OnDraw does.
    const bool complete =
        stage.part != lab::PlotPart::Page && stage.DrawsOverlays() && !painter.hasClipping();
    // A page part has no curves and a clipped painter may show only some of the graph, so neither
    // uses up the arm. A running gesture keeps it too.
    if (drawn && complete && m_zoomUsed &&
        m_tracker.CurrentGesture() == lab::RectTracker::Gesture::None) {
        m_zoomMode = -1;
        m_zoomUsed = false;
    }
    return drawn;
}

void CVexView::OnPrint(QPainter& painter, QPrinter&) {
    OnDraw(painter, true);
}

void CVexView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OnLButtonDown(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void CVexView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint(), event->buttons() & Qt::LeftButton);
}

void CVexView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OnLButtonUp(event->position().toPoint());
}

void CVexView::keyPressEvent(QKeyEvent* event) {
    // A key event can stand for several repeats; at least one step is made.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        OnKeyDown(event->key(), std::max(1, event->count()));
    else
        QWidget::keyPressEvent(event);
}

void CVexView::contextMenuEvent(QContextMenuEvent* event) {
    OnContextMenu(event->globalPos());
}

// An armed zoom (mode 0) starts the rectangle. In any other mode the click moves the mark, snapped
// to a table point within CLICK_TOLERANCE unless the diagram is polar (negative mask).
void CVexView::OnLButtonDown(QPoint p) {
    m_pDoc->m_window.m_refX = static_cast<int16_t>(p.x());
    m_pDoc->m_window.m_refY = static_cast<int16_t>(p.y());
    lab::PlotPoint d = PixelToData(p.x(), p.y());
    if (m_zoomMode != 0) {
        if (m_pDoc->m_shownMask >= 0 && m_pCursor->FindPoint(d.x, d.y, CLICK_TOLERANCE))
            d = lab::PageMap::From(*m_pDoc).RawToData({m_pCursor->m_cursorX, m_pCursor->m_cursorY});
        m_pDoc->m_window.m_markX = d.x;
        m_pDoc->m_window.m_markY = d.y;
        Invalidate();
        // Comes after the mark is set, because PickFitPoint searches around the document's mark.
        PickRegressionPoint();
        return;
    }
    m_tracker.Press(p);
    update();
}

void CVexView::OnMouseMove(QPoint p, bool leftDown) {
    m_pDoc->m_window.m_mouseX = static_cast<int16_t>(p.x());
    m_pDoc->m_window.m_mouseY = static_cast<int16_t>(p.y());
    // The position above is stored for every move, but the rectangle follows only during a gesture
    // begun by a press.
    if (leftDown && m_tracker.CurrentGesture() != lab::RectTracker::Gesture::None) {
        m_tracker.Move(p);
        update();
    }
}

void CVexView::OnLButtonUp(QPoint p) {
    if (m_tracker.CurrentGesture() == lab::RectTracker::Gesture::None) return;
    m_tracker.Release(p);
    // The rectangle's corners are the pixels pressed and released; a click without a drag
    // leaves no rectangle and the zoom window as it was.
    const QRect r = m_tracker.m_rect;
    if (r.right() > r.left() && r.bottom() > r.top()) {
        const lab::PageMap map = lab::PageMap::From(*m_pDoc);
        const lab::PlotPoint a = map.DataToRaw(PixelToData(r.left(), r.top()));
        const lab::PlotPoint b = map.DataToRaw(PixelToData(r.right(), r.bottom()));
        // Pixel rows grow downward, so the top corner may hold the larger y. Sorting keeps each
        // minimum at or below its maximum, as InsideZoom expects.
        m_zoomXMin = std::min(a.x, b.x);
        m_zoomXMax = std::max(a.x, b.x);
        m_zoomYMin = std::min(a.y, b.y);
        m_zoomYMax = std::max(a.y, b.y);
        // The next complete drawing sees this flag and ends the arm, so one zoom command gives one
        // rectangle.
        m_zoomUsed = true;
    }
    Invalidate();
}

// The inclusive test accepts a point lying exactly on the edge and the strict one rejects it.
// OnKeyDown uses the inclusive test to the right and the strict one to the left.
bool CVexView::InsideZoom(float x, float y, bool inclusive) const {
    if (inclusive) return m_zoomXMin <= x && x <= m_zoomXMax && m_zoomYMin <= y && y <= m_zoomYMax;
    return m_zoomXMin < x && x < m_zoomXMax && m_zoomYMin < y && y < m_zoomYMax;
}

void CVexView::OnKeyDown(int key, int repeat) {
    if (!m_pCursor || !m_pCursor->HasPoint()) return;
    const bool back = key == Qt::Key_Left;
    if (!back && key != Qt::Key_Right) return;
    for (int i = 0; i < repeat; ++i) back ? m_pCursor->Previous() : m_pCursor->Next();
    const float x = m_pCursor->m_cursorX;
    const float y = m_pCursor->m_cursorY;
    // Only the end of the run is judged. If 3 steps end on an empty cell or outside the zoom
    // window, 3 opposite steps take the cursor back and the mark stays.
    if (!lab::HasValue(x) || !lab::HasValue(y) || !InsideZoom(x, y, !back)) {
        for (int i = 0; i < repeat; ++i) back ? m_pCursor->Next() : m_pCursor->Previous();
        return;
    }
    const lab::PlotPoint mark = lab::PageMap::From(*m_pDoc).RawToData({x, y});
    m_pDoc->m_window.m_markX = mark.x;
    m_pDoc->m_window.m_markY = mark.y;
    Invalidate();
}

void CVexView::OnContextMenu(QPoint globalPos) {
    lab::TrackPopupMenu(ContextMenu130(), globalPos, *this, this);
}

void CVexView::PickRegressionPoint() {
    // Without an open regression dialog the cast gives null and the click only moves the mark.
    auto* dialog = qobject_cast<CFitDlg*>(m_app.m_pFitDlg);
    if (!dialog) return;
    const std::optional<FitPick> pick = PickFitPoint(*m_pDoc, *m_pCursor);
    if (!pick) return;
    dialog->SetStatus(QString::fromStdString(pick->message));
    // Only ever enables the button; a pick that does not allow computing leaves it as it was.
    if (pick->canCompute) dialog->EnableCompute(true);
}

// NO_VALUE in both coordinates stands for no mark. The cursor object itself is not reset.
void CVexView::OnCursorInit() {
    m_pDoc->m_window.m_markX = lab::NO_VALUE;
    m_pDoc->m_window.m_markY = lab::NO_VALUE;
    m_pDoc->m_window.m_refX = 0;
    m_pDoc->m_window.m_refY = 0;
    Invalidate();
}

void CVexView::OnZoomWindow() {
    // The next left press now starts a rectangle instead of setting the mark.
    m_zoomMode = 0;
    m_zoomUsed = false;
}

// Also drops an arm that was not used yet and the tracker's last rectangle.
void CVexView::OnZoomAll() {
    ClearZoomWindow();
    m_zoomMode = -1;
    m_zoomUsed = false;
    m_tracker.m_rect = QRect();
    Invalidate();
}

void CVexView::OnWriteTxt() {
    // The question about an existing file is asked below, so the dialog must not ask too.
    const QString path = lab::SaveFileName(this, "*.txt", tr(TEXT_FILTER), QString(), false);
    if (path.isEmpty()) return;
    // Opening for reading serves as the test for an existing file. It is closed before the
    // question, so the export does not find it held open here.
    if (QFile existing(path); existing.open(QIODevice::ReadOnly)) {
        existing.close();
        if (lab::MessageBox(tr("Ce fichier existe déjà. Voulez-vous le remplacer ?"),
                            lab::Buttons::YesNo, lab::Icon::Question, this) != lab::Answer::Yes)
            return;
    }
    if (!WriteTextExport(*m_pDoc, lab::PathBytes(path)).ok)
        lab::MessageBox(lab::FileMessage(lab::MSG_TEXT_CREATE_FAILED), lab::Buttons::Ok,
                        lab::Icon::Error, this);
}

bool CVexView::UpdateCommand(int id, lab::CommandState& state) {
    return PatternCommands().view.Update(*this, id, state);
}

bool CVexView::OnCommand(int id) {
    return PatternCommands().view.Run(*this, id);
}

}  // namespace goniax
