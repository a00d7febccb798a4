#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <sys/types.h>
#include <functional>

class QWidget;
struct _XDisplay;

namespace desktop {

// The screen a session starts with.
struct SessionOptions {
    QSize screen{1600, 1000};
};

// A private X desktop: an Xvfb server on a free display, the openbox window manager on it, and
// fresh HOME / XDG folders, so nothing touches the user's own display or settings. Input goes
// through the XTest extension on a connection of its own, so the programs under test receive
// exactly the events a user's keyboard and mouse would produce, window manager included.
//
// The desktop test main starts one session per process before the QApplication exists (see
// DesktopMain.cpp); tests reach it through Session() and derive from DesktopTest.
class DesktopSession {
public:
    DesktopSession() = default;
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    ~DesktopSession();

    // Starts the server and the window manager and points this process's DISPLAY, HOME and XDG
    // variables at them. False, with Error() saying why, where either cannot start.
    bool Start(const SessionOptions& options = {});
    // Stops the window manager and the server and removes the private folders.
    void Stop();

    bool Running() const { return m_display != nullptr; }
    QString Error() const { return m_error; }
    QString DisplayName() const { return m_displayName; }  // ":N"
    QString HomeDir() const;
    QSize ScreenSize() const { return m_options.screen; }

    // Keyboard. A chord is "+"-joined modifiers (ctrl, alt, shift, super) and one key named as
    // an X keysym: "alt+z", "f", "Escape", "Return", "F4", "ctrl+shift+s", "space".
    // False where a name is unknown.
    bool Key(const QString& chord);
    // Types plain ASCII text key by key (uppercase letters with shift).
    bool Type(const QString& text);

    // Mouse, at a widget's own coordinates (logical pixels, as QWidget uses them).
    void MoveTo(const QWidget* widget, QPoint local);
    void Click(const QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton);
    // Press at `from`, move in steps, release at `to`: a rubber-band drag.
    void Drag(const QWidget* widget, QPoint from, QPoint to,
              Qt::MouseButton button = Qt::LeftButton);
    // Mouse at screen pixels of the X server (what the window manager sees).
    void MoveToScreen(QPoint native);
    void Button(Qt::MouseButton button, bool press);

    // Handles the program's events for `ms` milliseconds, after the server has taken all input.
    void Settle(int ms = 50);
    // Handles events until `done()` holds or `timeoutMs` passes; returns the last `done()`.
    static bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // Raises and activates a top-level window through the window manager and waits for focus.
    bool Activate(QWidget* window, int timeoutMs = 5000);

    // The whole screen as the server shows it (window manager frames included).
    QImage Grab() const;
    bool Screenshot(const QString& pngPath) const;
    // The folder for pictures a test writes: $LAB_DESKTOP_SHOTS, else the session folder.
    QString ShotPath(const QString& name) const;

    // Window-manager state of a top-level widget.
    unsigned long TransientFor(const QWidget* window) const;  // 0 where none
    // Position in the window manager's stacking order, bottom = 0; -1 where not managed.
    int StackingIndex(const QWidget* window) const;

private:
    pid_t Spawn(const char* const argv[], int keepFd = -1);
    bool StartServer();
    bool StartWindowManager();
    bool MakeFolders();
    void SetEnvironment() const;
    QString LogTail() const;
    QPoint ToNative(const QWidget* widget, QPoint local) const;
    unsigned int ButtonNumber(Qt::MouseButton button) const;
    bool KeySym(unsigned long sym, bool press);

    SessionOptions m_options;
    _XDisplay* m_display = nullptr;
    QString m_displayName;
    QString m_root;  // private folder holding home/, config/, data/, runtime/ and the logs
    QString m_error;
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
};

// The session of this test process (started by the desktop test main).
DesktopSession& Session();

}  // namespace desktop
