/*
 * Runs a private X desktop, an Xvfb server with the openbox window manager, and drives it with
 * synthetic mouse and keyboard input through the XTEST extension. Start makes a temporary folder
 * tree, launches the server, points the process environment at both, then launches the window
 * manager; Stop takes these down in reverse. Input goes out on an Xlib connection separate from
 * Qt's, so widgets receive it as events from the server, and Settle runs Qt's event loop to let
 * them react. Start has to come before the QApplication, which reads DISPLAY when it connects.
 */
#include "tests/desktop/DesktopSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

namespace desktop {

namespace {

// Our own connection must never end the test process on a server error (a window that went
// away between a query and its answer is normal on a live desktop).
int IgnoreXError(Display*, XErrorEvent*) {
    // Xlib ignores this value; what counts is returning at all, since the default handler exits
    // the process.
    return 0;
}

// Sends SIGTERM, polls for about two seconds (100 times 20 ms), then falls back to SIGKILL and a
// blocking wait, so the child is reaped either way. Setting the caller's pid to -1 makes a second
// call do nothing, and the guard matters because kill with 0 or -1 would signal whole groups of
// processes.
void StopChild(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// A true result has also reaped the child, so the caller must forget the pid, which the system may
// give to another process.
bool Exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

DesktopSession::~DesktopSession() {
    Stop();
}

QString DesktopSession::HomeDir() const {
    return m_root + "/home";
}

bool DesktopSession::MakeFolders() {
    // mkdtemp replaces the X's in this buffer, so afterwards pattern holds the real folder name.
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/labdesktop-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        m_error = QStringLiteral("cannot create a session folder under %1").arg(QDir::tempPath());
        return false;
    }
    m_root = QString::fromLocal8Bit(pattern);
    // A failure here leaves m_error empty, and Start then supplies a general message.
    for (const char* sub : {"home", "config", "data", "cache", "runtime"})
        if (mkdir((pattern + "/" + sub).constData(), 0700) != 0) return false;
    return true;
}

// Changes the environment of the test process itself, which later children and Qt both inherit. It
// needs m_displayName, so StartServer has to succeed first.
void DesktopSession::SetEnvironment() const {
    const auto set = [](const char* name, const QString& value) {
        setenv(name, value.toLocal8Bit().constData(), 1);
    };
    set("HOME", m_root + "/home");
    set("XDG_CONFIG_HOME", m_root + "/config");
    set("XDG_DATA_HOME", m_root + "/data");
    set("XDG_CACHE_HOME", m_root + "/cache");
    set("XDG_RUNTIME_DIR", m_root + "/runtime");
    set("DISPLAY", m_displayName);
    // The programs started here speak French whatever the host's interface language.
    set("LANGUAGE", QStringLiteral("fr"));
    // No desktop integration from the host: the programs see a plain X session.
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "QT_QPA_PLATFORMTHEME", "SESSION_MANAGER", "XAUTHORITY"})
        unsetenv(name);
}

// Returns the child's pid, or -1 when the fork fails. A program that cannot be run still yields a
// pid; it shows only as an early exit and a line in the log.
pid_t DesktopSession::Spawn(const char* const argv[], int keepFd) {
    // Both strings are built before the fork, because allocating in the child could block on a
    // heap lock that another thread held at that moment.
    const QByteArray log = (m_root + "/session.log").toLocal8Bit();
    const QByteArray missing = QByteArray("cannot run ") + argv[0] + " (not installed?)\n";
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // Child: only async-signal-safe calls until exec. It dies with the test process, so a
    // crashed test never leaves a server behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have died before prctl took effect, and then no death signal would come; a
    // changed parent pid reveals it.
    if (getppid() != parent) _exit(127);
    const int out = open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0) dup2(in, STDIN_FILENO);
    // keepFd must survive under the same number, since StartServer passes that number on the
    // server's command line.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) close(fd);
    execvp(argv[0], const_cast<char* const*>(argv));
    // Reached only when exec failed. Standard error normally leads to session.log by now, so
    // LogTail can report this text.
    if (write(STDERR_FILENO, missing.constData(), static_cast<size_t>(missing.size())) < 0)
        _exit(126);
    _exit(127);
}

bool DesktopSession::StartServer() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    // With -displayfd the server picks a free display number itself and writes it to this
    // descriptor, so test processes running side by side do not clash.
    const QByteArray fd = QByteArray::number(fds[1]);
    const QByteArray screen = QByteArray::number(m_options.screen.width()) + "x" +
                              QByteArray::number(m_options.screen.height()) + "x24";
    const char* argv[] = {"Xvfb",     "-displayfd",       fd.constData(), "-screen",
                          "0",        screen.constData(), "-nolisten",    "tcp",
                          "-noreset", "+extension",       "XTEST",        nullptr};
    m_server = Spawn(argv, fds[1]);
    // Once the parent's copy of the write end is closed, a server that dies causes an end of file
    // below instead of a wait for the full 15 seconds.
    close(fds[1]);
    if (m_server < 0) {
        close(fds[0]);
        m_error = QStringLiteral("cannot fork for Xvfb");
        return false;
    }
    // The server writes its display number once it accepts connections.
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    const QDeadlineTimer deadline(15000);
    // Only a final newline proves the number complete: "99" alone could be cut short, while "99"
    // and a newline give display ":99". The short poll keeps the deadline checked.
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        if (poll(&p, 1, 100) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1) break;
            number += c;
        }
    }
    close(fds[0]);
    if (!number.endsWith('\n')) {
        m_error = QStringLiteral("Xvfb did not start: %1").arg(LogTail());
        return false;
    }
    m_displayName = ":" + QString::fromLatin1(number.trimmed());
    m_display = XOpenDisplay(m_displayName.toLocal8Bit().constData());
    if (!m_display) {
        m_error = QStringLiteral("cannot connect to Xvfb on %1").arg(m_displayName);
        return false;
    }
    XSetErrorHandler(IgnoreXError);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        m_error = QStringLiteral("Xvfb on %1 has no XTEST extension").arg(m_displayName);
        return false;
    }
    return true;
}

bool DesktopSession::StartWindowManager() {
    const char* argv[] = {"openbox", "--sm-disable", nullptr};
    // openbox finds the server through DISPLAY, which SetEnvironment has set by now.
    m_windowManager = Spawn(argv);
    if (m_windowManager < 0) {
        m_error = QStringLiteral("cannot fork for openbox");
        return false;
    }
    // A window manager announces itself through _NET_SUPPORTING_WM_CHECK on the root window.
    const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // A property that does not exist also returns Success, with a count of 0, so the count has
        // to be tested too.
        const bool found =
            XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False,
                               XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
            count == 1;
        if (data) XFree(data);
        if (found) return true;
        if (Exited(m_windowManager)) {
            // Exited has already reaped it, so Stop must not signal this pid.
            m_windowManager = -1;
            break;
        }
        usleep(20000);
    }
    m_error = QStringLiteral("openbox did not start on %1: %2").arg(m_displayName, LogTail());
    return false;
}

// On failure, whatever was started is stopped again and m_error keeps the reason. The comma
// expression below places SetEnvironment after the server has given its display number and before
// openbox is forked.
bool DesktopSession::Start(const SessionOptions& options) {
    m_options = options;
    m_error.clear();
    if (!MakeFolders()) {
        if (m_error.isEmpty()) m_error = QStringLiteral("cannot create the session folders");
        Stop();
        return false;
    }
    // The window manager inherits the private folders, so it reads no user configuration.
    if (!StartServer() || (SetEnvironment(), !StartWindowManager())) {
        const QString why = m_error;
        Stop();
        m_error = why;
        return false;
    }
    return true;
}

// The window manager goes while its server still runs, and the folders go last because both
// programs log there. Each step resets its member, so the destructor's call after an explicit Stop
// finds nothing left to do.
void DesktopSession::Stop() {
    StopChild(m_windowManager);
    if (m_display) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
    StopChild(m_server);
    if (!m_root.isEmpty()) {
        QDir(m_root).removeRecursively();
        m_root.clear();
    }
}

QString DesktopSession::LogTail() const {
    QFile log(m_root + "/session.log");
    if (!log.open(QIODevice::ReadOnly)) return QStringLiteral("(no log)");
    // Without trimming, the log's final newline would make the last piece of the split empty.
    const QByteArray text = log.readAll().trimmed();
    const QList<QByteArray> lines = text.split('\n');
    return lines.isEmpty() ? QString() : QString::fromLocal8Bit(lines.last());
}

// XTEST presses keys, not symbols, so the symbol is mapped to a keycode first; 0 means the
// keyboard layout has no such key.
bool DesktopSession::KeySym(unsigned long sym, bool press) {
    const KeyCode code = XKeysymToKeycode(m_display, sym);
    if (code == 0) return false;
    XTestFakeKeyEvent(m_display, code, press ? True : False, CurrentTime);
    XFlush(m_display);
    return true;
}

// All names are resolved before the first press, so an unknown one returns false with nothing
// sent. "ctrl+s" presses Control then S, and releases S then Control.
bool DesktopSession::Key(const QString& chord) {
    if (!m_display) return false;
    const QStringList parts = chord.split('+');
    std::vector<unsigned long> syms;
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        const QString lower = part.toLower();
        unsigned long sym = NoSymbol;
        // Parts before the last must be modifiers: "a+b" leaves NoSymbol for "a" and is refused.
        if (i + 1 < parts.size()) {
            if (lower == "ctrl" || lower == "control")
                sym = XK_Control_L;
            else if (lower == "alt")
                sym = XK_Alt_L;
            else if (lower == "shift")
                sym = XK_Shift_L;
            else if (lower == "super")
                sym = XK_Super_L;
        } else {
            // Single letters name the key, whatever their case.
            const QString name = part.size() == 1 ? lower : part;
            sym = XStringToKeysym(name.toLatin1().constData());
        }
        if (sym == NoSymbol) return false;
        syms.push_back(sym);
    }
    for (unsigned long sym : syms)
        if (!KeySym(sym, true)) return false;
    for (auto it = syms.rbegin(); it != syms.rend(); ++it) KeySym(*it, false);
    Settle();
    return true;
}

// Sends one chord per character and stops at the first that fails, with the earlier ones already
// typed. "Ab" becomes "shift+a" then "b"; shift is spelled out because Key lowers single letters.
bool DesktopSession::Type(const QString& text) {
    for (const QChar c : text) {
        const char ascii = c.toLatin1();
        // toLatin1 gives 0 for a character outside Latin-1.
        if (ascii == 0) return false;
        QString chord;
        if (c.isUpper())
            chord = "shift+" + QString(c.toLower());
        else if (ascii == ' ')
            chord = "space";
        else if (ascii == '.')
            chord = "period";
        else if (ascii == ',')
            chord = "comma";
        else if (ascii == '-')
            chord = "minus";
        else if (ascii == '/')
            chord = "slash";
        else
            chord = QString(c);
        if (!Key(chord)) return false;
    }
    return true;
}

QPoint DesktopSession::ToNative(const QWidget* widget, QPoint local) const {
    // Qt's global coordinates are logical; the server's are device pixels (one screen at 0,0).
    const QPoint global = widget->mapToGlobal(local);
    // A top-level widget has no window handle until its native window is created; the ratio is
    // then taken as 1. At ratio 1.5, global (101, 40) becomes (152, 60).
    const QWindow* handle = widget->window()->windowHandle();
    const qreal ratio = handle ? handle->devicePixelRatio() : 1.0;
    return QPoint(qRound(global.x() * ratio), qRound(global.y() * ratio));
}

unsigned int DesktopSession::ButtonNumber(Qt::MouseButton button) const {
    switch (button) {
        case Qt::RightButton:
            return 3;
        case Qt::MiddleButton:
            return 2;
        default:
            return 1;
    }
}

void DesktopSession::MoveToScreen(QPoint native) {
    if (!m_display) return;
    // Screen -1 means the one the pointer is on.
    XTestFakeMotionEvent(m_display, -1, native.x(), native.y(), CurrentTime);
    XFlush(m_display);
}

void DesktopSession::Button(Qt::MouseButton button, bool press) {
    if (!m_display) return;
    XTestFakeButtonEvent(m_display, ButtonNumber(button), press ? True : False, CurrentTime);
    XFlush(m_display);
}

void DesktopSession::MoveTo(const QWidget* widget, QPoint local) {
    MoveToScreen(ToNative(widget, local));
    Settle();
}

void DesktopSession::Click(const QWidget* widget, QPoint local, Qt::MouseButton button) {
    MoveTo(widget, local);
    Button(button, true);
    // Lets Qt handle the press before the release is sent.
    Settle(30);
    Button(button, false);
    Settle();
}

void DesktopSession::Drag(const QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button) {
    // Both ends are fixed before the press, so the path holds even if the widget moves during the
    // drag.
    const QPoint a = ToNative(widget, from);
    const QPoint b = ToNative(widget, to);
    MoveToScreen(a);
    Settle(30);
    Button(button, true);
    Settle(30);
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // Intermediate moves give drag detection a motion to follow instead of one jump. From x
        // 100 to 180 the stops are 110, 120 and so on, the last falling exactly on the end point.
        MoveToScreen(a + (b - a) * i / steps);
        Settle(15);
    }
    Button(button, false);
    Settle();
}

// XSync returns once the server has processed the input sent so far; the loop then runs at least
// once, whatever ms is.
void DesktopSession::Settle(int ms) {
    if (m_display) XSync(m_display, False);
    const QDeadlineTimer deadline(ms);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    } while (!deadline.hasExpired());
    QCoreApplication::processEvents();
}

bool DesktopSession::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        // Asked once more at the deadline, since the last round of events may have made it true.
        if (deadline.hasExpired()) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Activation is a request to the window manager, granted some time later if at all, hence the
// wait.
bool DesktopSession::Activate(QWidget* window, int timeoutMs) {
    window->raise();
    window->activateWindow();
    return WaitUntil([window] { return window->isActiveWindow(); }, timeoutMs);
}

QImage DesktopSession::Grab() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return screen->grabWindow(0).toImage();
}

bool DesktopSession::Screenshot(const QString& pngPath) const {
    const QImage image = Grab();
    return !image.isNull() && image.save(pngPath, "PNG");
}

QString DesktopSession::ShotPath(const QString& name) const {
    // The fallback m_root is deleted by Stop, so pictures outlive the session only when the
    // variable names another folder.
    const QString dir = qEnvironmentVariable("LAB_DESKTOP_SHOTS", m_root);
    QDir().mkpath(dir);
    return dir + "/" + name;
}

unsigned long DesktopSession::TransientFor(const QWidget* window) const {
    if (!m_display || !window->windowHandle()) return 0;
    XSync(m_display, False);
    Window owner = 0;
    if (!XGetTransientForHint(m_display, window->windowHandle()->winId(), &owner)) return 0;
    return owner;
}

// The window manager lists windows from bottom to top, so a higher index is nearer the front; -1
// means not found.
int DesktopSession::StackingIndex(const QWidget* window) const {
    if (!m_display || !window->windowHandle()) return -1;
    XSync(m_display, False);
    const Atom list = XInternAtom(m_display, "_NET_CLIENT_LIST_STACKING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), list, 0, 4096, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) != Success)
        return -1;
    int index = -1;
    const Window wanted = window->windowHandle()->winId();
    // Xlib returns 32-bit format items as longs, the size of Window, so the cast also holds on
    // 64-bit systems.
    const auto* windows = reinterpret_cast<const Window*>(data);
    for (unsigned long i = 0; i < count; ++i)
        if (windows[i] == wanted) index = static_cast<int>(i);
    if (data) XFree(data);
    return index;
}

}  // namespace desktop
