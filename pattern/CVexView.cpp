/*
 * Ties a pattern document to its on-screen widget. Once the view sits in its frame,
 * OnInitialUpdate() stores both in the document, and later events read or write that document
 * directly. Command 131 clears the cursor mark and asks for a repaint.
 */
#include "pattern/CVexView.h"

#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include "pattern/CVexApp.h"
#include "pattern/CVexDoc.h"
#include "pattern/ShellResources.h"
#include "shared/core/NoValue.h"

namespace goniax {

CVexView::CVexView(CVexDoc* doc, CVexApp* app, QWidget* parent)
    : QWidget(parent), m_pDoc(doc), m_pApp(app) {
    setMouseTracking(true);
    // Qt does not clear the background with this attribute, so paintEvent() must cover the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CVexView::OnInitialUpdate() {
    QWidget* frame = parentWidget();
    while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
    // Null when no QMdiSubWindow encloses the view; paintEvent() tests for that.
    m_pDoc->m_pFrame = frame;
    m_pDoc->m_pView = this;
    if (frame) {
        // The client area gets the document's size plus a 2-pixel border on each side.
        const QSize extra = frame->size() - size();
        // A document 400 wide, in a frame 10 wider than its view, gives 400 + 4 + 10 = 414.
        frame->resize(m_pDoc->m_frameWidth + 4 + extra.width(),
                      m_pDoc->m_frameHeight + 4 + extra.height());
    }
}

bool CVexView::UpdateCommand(int id, lab::CommandState&) {
    return id == 131;
}

bool CVexView::OnCommand(int id) {
    if (id != 131) return false;
    m_pDoc->m_markX = lab::NO_VALUE;
    m_pDoc->m_markY = lab::NO_VALUE;
    // DrawPatternDocument() draws the mark only when both are non-zero, so zeros hide it.
    m_pDoc->m_refX = 0;
    m_pDoc->m_refY = 0;
    update();
    return true;
}

void CVexView::OnPrint(QPainter&, QPrinter&) {}

void CVexView::paintEvent(QPaintEvent*) {
    m_pDoc->RefreshTitle();
    if (QWidget* frame = m_pDoc->m_pFrame)
        frame->setWindowTitle(QString::fromStdString(m_pDoc->m_strName));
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

}  // namespace goniax
