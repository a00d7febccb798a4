/*
 * Parses the options, starts a session, launches the program as a child, handles events for the
 * delay, then saves the screen and ends the child. The session starts before the application
 * object because it sets the DISPLAY that Qt connects to. Exit status is 2 for a bad command line,
 * 1 when the desktop, program or picture fails, else 0.
 */
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

#include "tests/desktop/DesktopSession.h"

// Runs one program on a private desktop (Xvfb + openbox, as the real-desktop tests use) and
// writes a picture of the whole screen once it has had time to draw:
//     lab_desktop_shot [--delay S] [--scale F] OUT.png PROGRAM [ARGS...]
int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    double delay = 3.0;
    QByteArray scale;
    // Needing two arguments guarantees that an option has a value to take; a lone "--delay" stays
    // in the list and ends at the usage message.
    while (args.size() > 1 && args.first().startsWith("--")) {
        const QString option = args.takeFirst();
        if (option == "--delay")
            delay = args.takeFirst().toDouble();
        else if (option == "--scale")
            scale = args.takeFirst().toLocal8Bit();
        else
            return std::fprintf(stderr, "unknown option %s\n", qPrintable(option)), 2;
    }
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: lab_desktop_shot [--delay S] [--scale F] OUT.png PROGRAM [ARGS...]\n");
        return 2;
    }
    const QString out = args.takeFirst();
    const QString program = args.takeFirst();

    desktop::DesktopSession session;
    if (!session.Start()) {
        std::fprintf(stderr, "no X desktop: %s\n", qPrintable(session.Error()));
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int status = 0;
    {
        // The inner block destroys the application, and its X connection, before Stop() ends the
        // server.
        QGuiApplication app(argc, argv);
        QProcess child;
        // Copied after Start(), so the child inherits the private DISPLAY and folders; the scale
        // factor reaches only the child.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!scale.isEmpty()) env.insert("QT_SCALE_FACTOR", QString::fromLocal8Bit(scale));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(program, args);
        if (!child.waitForStarted()) {
            std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
            status = 1;
        } else {
            session.Settle(static_cast<int>(delay * 1000));
            if (!session.Screenshot(out)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
                status = 1;
            }
            child.terminate();
            if (!child.waitForFinished(5000)) child.kill();
            child.waitForFinished(2000);
        }
    }
    session.Stop();
    return status;
}
