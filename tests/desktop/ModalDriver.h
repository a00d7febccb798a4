#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "tests/desktop/DesktopSession.h"

namespace desktop {

// Runs a modal dialog of the program as a user does. `open` sends the keys that open it; the
// command then runs the dialog's own event loop, and `script` drives the dialog from inside that
// loop once it is shown. A dialog the script left open is closed afterwards, so a lost key fails
// the test instead of hanging it. False where no dialog of type Dlg came up.
template <class Dlg>
bool RunModal(DesktopSession& desk, const std::function<void()>& open,
              const std::function<void(Dlg&)>& script, int timeoutMs = 5000) {
    bool ran = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dlg = dynamic_cast<Dlg*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible()) return;
        watch.stop();
        script(*dlg);
        ran = true;
        if (dlg->isVisible()) dlg->reject();
    });
    watch.start();
    open();
    desk.WaitUntil([&] { return ran; }, timeoutMs);
    watch.stop();
    // Wait for the dialog's loop to return to the command that opened it.
    desk.WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }, timeoutMs);
    return ran;
}

// Sends a chord and reports it as lost where `done` does not hold within `timeoutMs`.
inline bool KeyDoes(DesktopSession& desk, const QString& chord, const std::function<bool()>& done,
                    int timeoutMs = 5000) {
    return desk.Key(chord) && DesktopSession::WaitUntil(done, timeoutMs);
}

}  // namespace desktop
