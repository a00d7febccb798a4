#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>

namespace desktop {

// Runs act on the next real file dialog as soon as it is up, inside the dialog's own event
// loop (the dialog is modal: the command that opened it returns only once it is closed).
class FileDialogDriver {
public:
    explicit FileDialogDriver(std::function<void(QFileDialog&)> act) : m_act(std::move(act)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            m_poll.stop();
            m_seen = true;
            m_folder = dialog->directory().absolutePath();
            m_act(*dialog);
        });
        m_poll.start(50);
    }
    bool Seen() const { return m_seen; }
    // The folder the dialog showed when it came up.
    QString Folder() const { return m_folder; }

private:
    std::function<void(QFileDialog&)> m_act;
    QTimer m_poll;
    bool m_seen = false;
    QString m_folder;
};

}  // namespace desktop
