#pragma once

#include <gtest/gtest.h>

#include "tests/desktop/DesktopSession.h"

namespace desktop {

// Base of every real-desktop test: skips, with the reason on one line, where this process has
// no desktop session (no Xvfb or no openbox on this machine). Tests live in
// tests/desktop/bench/ (linked with vex_lib) or tests/desktop/pattern/ (goniax_lib); the
// scaled/ folder below each runs at QT_SCALE_FACTOR=2. Each test runs in its own process on
// its own 1600 x 1000 desktop, with real top-level windows of the program's own classes:
//
//     TEST_F(MyDesktopTest, ZoomFromTheMenu) {     // MyDesktopTest : desktop::DesktopTest
//         ASSERT_TRUE(desk.Activate(frame));        // focus through the window manager
//         desk.Key("alt+z");                        // XTest key chord
//         desk.Key("f");
//         desk.Drag(view, {100, 100}, {300, 250});  // press, move, release in view pixels
//         EXPECT_TRUE(desk.WaitUntil([&] { return Zoomed(); }, 3000));
//         desk.Screenshot(desk.ShotPath("zoom.png"));   // LAB_DESKTOP_SHOTS=DIR keeps it
//     }
//
// A modal dialog runs its own event loop: schedule the input that answers it before opening it,
//     QTimer::singleShot(0, [&] { desk.WaitUntil(...); desk.Key("Return"); });
// and the input reaches the dialog while the command that opened it waits.
class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Session().Running())
            GTEST_SKIP() << "no X desktop: " << Session().Error().toStdString();
    }
    DesktopSession& desk = Session();
};

}  // namespace desktop
