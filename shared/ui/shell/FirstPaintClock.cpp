/*
 * Times the first paint of a widget placed directly in an MDI subwindow, using an event filter on
 * the application. The filter delivers that paint itself, prints the elapsed time, then asks the
 * program to quit.
 */
#include "shared/ui/shell/FirstPaintClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace lab {
namespace {

class FirstPaintClock : public QObject {
public:
    explicit FirstPaintClock(double t0) : QObject(QCoreApplication::instance()), m_t0(t0) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_done) return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !qobject_cast<QMdiSubWindow*>(widget->parentWidget())) return false;
        // Deliver the paint now, inside the same repaint, and time its end.
        m_done = true;
        // Removed before sendEvent(), which would otherwise pass the same paint through this
        // filter again.
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::sendEvent(object, event);
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double ns = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
        // Nanoseconds to milliseconds: a difference of 250000000 prints 250.00.
        std::printf("first-paint-ms %.2f\n", (ns - m_t0) / 1e6);
        std::fflush(stdout);
        // Queued, so quit runs from the event loop after this paint has unwound.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
        // True stops Qt from delivering the paint a second time.
        return true;
    }

private:
    double m_t0;
    bool m_done = false;
};

}  // namespace

void InstallFirstPaintClock() {
    if (!qEnvironmentVariableIsSet("LAB_FIRST_PAINT_T0")) return;
    const double t0 = qEnvironmentVariable("LAB_FIRST_PAINT_T0").toDouble();
    QCoreApplication::instance()->installEventFilter(new FirstPaintClock(t0));
}

}  // namespace lab
