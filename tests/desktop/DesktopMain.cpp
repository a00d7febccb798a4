#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/desktop/DesktopSession.h"

namespace desktop {

DesktopSession& Session() {
    static DesktopSession session;
    return session;
}

}  // namespace desktop

// The session bus library keeps one buffer for the process's life once Qt's xcb platform has
// asked it for the desktop's settings; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// One private desktop per test process, started before the QApplication so that Qt connects to
// it on the xcb platform. LAB_DESKTOP_SCALE sets QT_SCALE_FACTOR for suites that check scaled
// drawing. Listing the tests (ctest discovery) starts no desktop.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const bool listing = GTEST_FLAG_GET(list_tests);
    bool running = false;
    if (!listing) {
        running = desktop::Session().Start();
        if (!running)
            std::fprintf(stderr, "real-desktop tests skipped: %s\n",
                         desktop::Session().Error().toLocal8Bit().constData());
    }
    setenv("QT_QPA_PLATFORM", running ? "xcb" : "offscreen", 1);
    const QByteArray scale = qgetenv("LAB_DESKTOP_SCALE");
    setenv("QT_SCALE_FACTOR", scale.isEmpty() ? "1" : scale.constData(), 1);
    int status = 0;
    {
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    desktop::Session().Stop();
    return status;
}
