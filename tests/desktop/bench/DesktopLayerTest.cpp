#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/TestPaths.h"

namespace {

class BenchDesktopLayerTest : public desktop::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(app.InitInstance(
            QString(), {QString::fromStdString(labtest::TempDir()) + "/recent.ini", true}));
        ASSERT_TRUE(desk.Activate(app.MainFrame()));
    }
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    vex::CShellApp app;
};

QString OpenMenuTitle() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? menu->title() : QString();
}

// The session is a managed X desktop: the program's main window gets a window-manager frame,
// and keyboard and mouse input reach it as a user's would.
TEST_F(BenchDesktopLayerTest, MainWindowIsManagedAndTakesRealInput) {
    vex::CMainFrame& frame = *app.MainFrame();
    EXPECT_GE(desk.StackingIndex(&frame), 0) << "openbox does not manage the main window";
    // The window manager maximises it to the screen, less nothing but its own decorations.
    EXPECT_TRUE(desk.WaitUntil([&] { return frame.width() == desk.ScreenSize().width(); }));

    ASSERT_TRUE(desk.Key("alt+z"));
    EXPECT_TRUE(desk.WaitUntil([] { return OpenMenuTitle() == "&Zoom"; }))
        << OpenMenuTitle().toStdString();
    ASSERT_TRUE(desk.Key("Escape"));
    ASSERT_TRUE(desk.Key("Escape"));
    EXPECT_TRUE(desk.WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));

    // A mouse click on the menu bar's first title opens that menu.
    QMenuBar* bar = frame.menuBar();
    const QRect first = bar->actionGeometry(bar->actions().first());
    desk.Click(bar, first.center());
    EXPECT_TRUE(desk.WaitUntil([&] { return OpenMenuTitle() == bar->actions().first()->text(); }));
    ASSERT_TRUE(desk.Key("Escape"));

    const QImage shot = desk.Grab();
    ASSERT_EQ(shot.size(), desk.ScreenSize());
    EXPECT_TRUE(desk.Screenshot(desk.ShotPath("bench-layer.png")));
}

TEST(DesktopSessionChord, UnknownKeyNamesAreRefused) {
    if (!desktop::Session().Running()) GTEST_SKIP() << "no X desktop";
    EXPECT_FALSE(desktop::Session().Key("alt+nosuchkey"));
    EXPECT_FALSE(desktop::Session().Key("hyper+z"));
}

}  // namespace
