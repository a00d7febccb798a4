#include "shared/ui/dialogs/ToolWindowOwner.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace lab {

void ToolWindowOwner::Attach(QWidget* tool, QWidget* owner) {
    if (!tool || !owner) return;
    new ToolWindowOwner(tool, owner);
}

ToolWindowOwner::ToolWindowOwner(QWidget* tool, QWidget* owner)
    : QObject(tool), m_tool(tool), m_owner(owner) {
    tool->winId();
    owner->winId();
    tool->windowHandle()->installEventFilter(this);
    Follow();
}

bool ToolWindowOwner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowBlocked && m_tool && watched == m_tool->windowHandle())
        Follow();
    return false;
}

void ToolWindowOwner::Follow() {
    if (!m_tool || !m_tool->windowHandle()) return;
    QWindow* tool = m_tool->windowHandle();
    QWindow* modal = QGuiApplication::modalWindow();
    // A dialog opened from the tool itself keeps blocking it, as it should.
    if (modal && (modal == tool || tool->isAncestorOf(modal, QWindow::IncludeTransients)))
        modal = nullptr;
    QWindow* target = modal ? modal : (m_owner ? m_owner->windowHandle() : nullptr);
    if (m_followed != modal) {
        if (m_followed) disconnect(m_followed, nullptr, this, nullptr);
        m_followed = modal;
        // Once the dialog goes, the next modal window (or the owner) takes over; queued, as the
        // dialog leaves Qt's list of modal windows only after it says it is hidden.
        if (modal) {
            connect(
                modal, &QWindow::visibleChanged, this,
                [this](bool shown) {
                    if (!shown) Follow();
                },
                Qt::QueuedConnection);
            connect(modal, &QObject::destroyed, this, &ToolWindowOwner::Follow,
                    Qt::QueuedConnection);
        }
    }
    if (target && tool->transientParent() != target) tool->setTransientParent(target);
}

}  // namespace lab
