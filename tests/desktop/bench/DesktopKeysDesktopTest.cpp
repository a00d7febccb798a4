#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <cstdlib>

#include "shared/instruments/SerialPort.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

// The desktop's usual keys: Ctrl+Shift+S saves under another name, F1 shows the manual,
// Ctrl+Q quits; and a serial port that will not open says why on the screen. (The fixture's
// scripted prompt stands for the message boxes and file dialogs.)
using BenchKeysDesktopTest = BenchDesktopTest;

TEST_F(BenchKeysDesktopTest, CtrlShiftSAsksWhereToSave) {
    ASSERT_TRUE(desk.Key("ctrl+shift+s"));
    ASSERT_TRUE(desk.WaitUntil([&] { return !prompt.FileRequests().empty(); }, 5000))
        << "no file dialog";
    EXPECT_TRUE(prompt.FileRequests().front().save);
    EXPECT_EQ(prompt.FileRequests().front().defaultSuffix, "ban");
    EXPECT_TRUE(Doc().GetPathName().empty());  // the dialog was cancelled: nothing written
}

TEST_F(BenchKeysDesktopTest, F1ShowsTheHelpWhereNoProgramShowsManualPages) {
    // A session whose desktop names no manual viewer.
    const std::string empty = dir.toStdString() + "/no-desktop";
    setenv("XDG_DATA_HOME", empty.c_str(), 1);
    setenv("XDG_DATA_DIRS", empty.c_str(), 1);
    setenv("XDG_CONFIG_HOME", empty.c_str(), 1);
    ASSERT_TRUE(desk.Key("F1"));
    ASSERT_TRUE(desk.WaitUntil([&] { return !prompt.Texts().isEmpty(); }, 8000)) << "no help";
    const QString text = prompt.Texts().front();
    EXPECT_TRUE(text.startsWith("Usage: vex [--simulate]")) << text.toStdString();
    EXPECT_TRUE(text.contains("  --render ENTREE.ban")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("man vex")) << text.toStdString();
}

TEST_F(BenchKeysDesktopTest, CtrlQQuits) {
    ASSERT_TRUE(desk.Key("ctrl+q"));
    EXPECT_TRUE(desk.WaitUntil([&] { return !Frame().isVisible(); }, 5000));
}

TEST_F(BenchKeysDesktopTest, SerialPortThatWillNotOpenSaysWhyOnScreen) {
    lab::CConRsDlg serial;
    std::string buffer;
    EXPECT_FALSE(serial.Monitor().Open("/nonexistent/tty", 0, 0, &buffer));
    auto* status = serial.Control<QLabel>(1002);
    ASSERT_TRUE(desk.WaitUntil([&] { return status->isVisible(); }));
    desk.Settle(200);
    const QStringList lines = status->text().split('\n');
    ASSERT_GE(lines.size(), 5) << status->text().toStdString();
    EXPECT_EQ(lines[0], "Erreur de connexion au port COM1 !");
    EXPECT_EQ(lines[2], QString::fromUtf8("Périphérique : /nonexistent/tty"));
    EXPECT_TRUE(lines.last().contains("--simulate"));
    // Every line is read whole: none is cut by the window's edge.
    EXPECT_LE(status->sizeHint().width(), status->width()) << status->text().toStdString();
    EXPECT_LE(status->sizeHint().height(), status->height());
    EXPECT_TRUE(serial.screen()->availableGeometry().contains(serial.frameGeometry()))
        << "the window runs off the screen";
    desk.Screenshot(desk.ShotPath("vex-serial-port-error.png"));
}

}  // namespace
}  // namespace benchdesktop
