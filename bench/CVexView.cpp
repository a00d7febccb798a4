/*
 * Shows one document in its window, tracks the mouse for the coordinate pane and offers the
 * command that resets the reference point. Painting also makes its document the current one, so
 * CVexApp follows the view painted last.
 */
#include "bench/CVexView.h"

#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include "bench/CVexApp.h"
#include "bench/CVexDoc.h"
#include "bench/ShellResources.h"

namespace vex {

CVexView::CVexView(CVexDoc* doc, CVexApp* app, QWidget* parent)
    : QWidget(parent), m_pDoc(doc), m_pApp(app) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // Promises Qt that every pixel gets painted, which the full fillRect in paintEvent honours.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Needs the view to be inside its MDI window already; otherwise nothing is resized and m_pFrame
// becomes null.
void CVexView::OnInitialUpdate() {
    QWidget* frame = parentWidget();
    while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
    if (frame) frame->resize(m_pDoc->m_frameWidth, m_pDoc->m_frameHeight + 24);
    m_pDoc->m_pFrame = frame;
    m_pDoc->m_pView = this;
}

bool CVexView::UpdateCommand(int id, lab::CommandState&) {
    return id == 32775;
}

bool CVexView::OnCommand(int id) {
    if (id != 32775) return false;
    m_pDoc->m_refX = 0;
    m_pDoc->m_refY = 0;
    update();
    return true;
}

void CVexView::OnPrint(QPainter&, QPrinter&) {}

void CVexView::paintEvent(QPaintEvent*) {
    m_pApp->m_curDoc = m_pDoc->m_docIndex;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void CVexView::mouseMoveEvent(QMouseEvent* event) {
    m_pDoc->m_mouseX = static_cast<int16_t>(event->position().x());
    m_pDoc->m_mouseY = static_cast<int16_t>(event->position().y());
}

void CVexView::contextMenuEvent(QContextMenuEvent* event) {
    lab::TrackPopupMenu(ContextMenu130(), event->globalPos(), *this, this);
}

}  // namespace vex
