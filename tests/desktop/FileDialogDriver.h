#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace desktop {

// Runs act on the next real file dialog once it is up and has the keyboard, inside the
// dialog's own event loop (the dialog is modal: the command that opened it returns only once
// it is closed). A dialog still open 10 s after act is closed by the driver, so that a lost
// key fails the test instead of hanging it; Forced() tells.
class FileDialogDriver {
public:
    explicit FileDialogDriver(std::function<void(QFileDialog&)> act) : m_act(std::move(act)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start(50);
    }
    bool Seen() const { return m_seen; }
    bool Forced() const { return m_forced; }
    // The folder the dialog showed when it came up.
    QString Folder() const { return m_folder; }

private:
    void Poll() {
        if (m_dialog) {
            if (!m_dialog->isVisible()) {
                m_poll.stop();
            } else if (m_acted.elapsed() > 10000) {
                m_forced = true;
                m_dialog->reject();
            }
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow()) return;
        m_dialog = dialog;
        m_seen = true;
        m_folder = dialog->directory().absolutePath();
        m_acted.start();
        m_act(*dialog);
    }

    std::function<void(QFileDialog&)> m_act;
    QTimer m_poll;
    QPointer<QFileDialog> m_dialog;
    QElapsedTimer m_acted;
    bool m_seen = false;
    bool m_forced = false;
    QString m_folder;
};

}  // namespace desktop
