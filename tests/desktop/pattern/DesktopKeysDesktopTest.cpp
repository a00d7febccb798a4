#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "shared/ui/shell/StandardCommands.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

using PatternKeysDesktopTest = PatternDesktopTest;

// The About box names the build: the program's version and the document format's, under the
// program's own title.
TEST_F(PatternKeysDesktopTest, AboutBoxNamesTheProgramAndFormatVersions) {
    // The box is modal: it is read and closed from a timer of its own event loop.
    QStringList texts;
    bool closed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* about = QApplication::activeModalWidget();
        if (!about || !about->isVisible() || !about->isActiveWindow() || !texts.isEmpty()) return;
        for (const QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
        desk.Screenshot(desk.ShotPath("goniax-about.png"));
        closed = desk.Key("Return");
        poll.stop();
    });
    poll.start(50);
    ASSERT_TRUE(ChooseWithMouse("&?", lab::ID_APP_ABOUT));
    ASSERT_TRUE(desk.WaitUntil([&] { return closed; }, 10000)) << "no About box";
    EXPECT_TRUE(desk.WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Logiciel Goniax V4.0\nVersion " LAB_VERSION ", format de document V4.0")))
        << texts.join('|').toStdString();
    EXPECT_EQ(Frame().windowTitle().left(11), "Goniax V4.0");
}

TEST_F(PatternKeysDesktopTest, CtrlShiftSAsksWhereToSaveAndCtrlQQuits) {
    ASSERT_TRUE(desk.Key("ctrl+shift+s"));
    ASSERT_TRUE(desk.WaitUntil([&] { return !prompt.FileRequests().empty(); }, 5000))
        << "no file dialog";
    EXPECT_TRUE(prompt.FileRequests().front().save);
    EXPECT_EQ(prompt.FileRequests().front().defaultSuffix, "dia");
    ASSERT_TRUE(desk.Key("ctrl+q"));
    EXPECT_TRUE(desk.WaitUntil([&] { return !Frame().isVisible(); }, 5000));
}

}  // namespace
}  // namespace patterndesktop
