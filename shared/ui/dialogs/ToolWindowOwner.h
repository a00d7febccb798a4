#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace lab {

// Keeps a helper window of the program (the serial window, the simulated bench panel) usable
// and in front while the program's dialogs come and go. The helper is transient for the main
// window, so the window manager keeps it above it; while a dialog is modal, Qt would block every
// window transient for the main window, so for that time the helper is transient for the modal
// dialog instead, which leaves it outside what the modality blocks. A window shown while
// blocked is also what made Qt take the activation back from the dialog the keys go to.
class ToolWindowOwner : public QObject {
public:
    // `tool` and `owner` are top-level widgets; the object lives as a child of `tool`.
    static void Attach(QWidget* tool, QWidget* owner);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ToolWindowOwner(QWidget* tool, QWidget* owner);
    // Makes the tool transient for the topmost modal window, else for the owner.
    void Follow();

    QPointer<QWidget> m_tool;
    QPointer<QWidget> m_owner;
    QPointer<QWindow> m_followed;
};

}  // namespace lab
