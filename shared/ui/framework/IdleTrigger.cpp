/*
 * Watches the events of the whole application through an event filter and answers the relevant
 * ones with a queued call to the pass. m_pending merges requests until that call runs, and
 * m_keysTouched gathers key activity for it in the meantime. The filter only observes: it returns
 * false, so events go on to their receivers.
 */
#include "shared/ui/framework/IdleTrigger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace lab {
namespace {

bool IsWindowEvent(QObject* watched) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->isWindow();
}

}  // namespace

IdleTrigger::IdleTrigger(QObject* owner, Pass pass) : QObject(owner), m_pass(std::move(pass)) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

IdleTrigger::~IdleTrigger() {
    // The application object may already be gone when a late owner destroys its trigger.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void IdleTrigger::Request() {
    if (m_pending) return;
    m_pending = true;
    // A queued call, not a timer: it runs as soon as the events already waiting are handled.
    QMetaObject::invokeMethod(this, &IdleTrigger::Run, Qt::QueuedConnection);
}

void IdleTrigger::Run() {
    // Both flags are cleared before the pass runs, so a Request made inside it schedules another
    // pass and a key event handled during it counts for the next one.
    m_pending = false;
    const bool keys = m_keysTouched;
    m_keysTouched = false;
    m_pass(keys);
}

bool IdleTrigger::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            m_keysTouched = true;
            Request();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            Request();
            break;
        case QEvent::WindowActivate:
            // The lock keys may have been pressed in another program meanwhile.
            m_keysTouched = true;
            Request();
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Close:
            // Child widgets are shown and hidden constantly; only top-level windows ask for a
            // pass.
            if (IsWindowEvent(watched)) Request();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace lab
