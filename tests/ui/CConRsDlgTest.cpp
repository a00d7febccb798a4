#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLabel>

#include "shared/core/Clock.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/instruments/SerialPort.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "shared/ui/shell/InstrumentServices.h"

namespace {

class CConRsDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[128];
        ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
        lab::SetComPortPath(0, name);
        lab::InstallQtInstrumentServices();
    }
    void TearDown() override {
        lab::SetSerialWindowFactory({});
        lab::SetComPortPath(0, lab::kDefaultComPortPaths[0]);
        lab::SetComPortPath(1, lab::kDefaultComPortPaths[1]);
        if (master >= 0) ::close(master);
        if (slave >= 0) ::close(slave);
    }
    lab::ManualClock clock;
    lab::ScopedClock scoped{clock};
    int master = -1;
    int slave = -1;
};

TEST_F(CConRsDlgTest, LinkShowsItsWindowAndWhatArrives) {
    lab::CLabmasterLink link(1, 0);
    auto* window = dynamic_cast<lab::CConRsDlg*>(&link.Window());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Connexion au port série"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window->Timers().IsActive(99));

    ASSERT_EQ(::write(master, "+2.000E-03\r\n", 12), 12);
    for (int i = 0; i < 200 && link.Buffer().size() < 12; ++i) {
        pollfd fd{link.Window().Monitor().Port().Descriptor(), POLLIN, 0};
        ::poll(&fd, 1, 10);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(link.Buffer(), "+2.000E-03\r\n");
    EXPECT_EQ(window->Control<QLabel>(1001)->text(), "+2.000E-03\n");
    EXPECT_EQ(window->Control<QLabel>(1002)->text(),
              QString::fromUtf8("Connecté à COM1:2400,8,'N',1 depuis 00:00:00\n(U) Le buffer "
                                "contient 12 caractère(s)."));
    EXPECT_FLOAT_EQ(link.Parse(), 0.002f);
    // A tick with nothing to read (the status refresh) leaves the port watched.
    window->OnTimer(99);
    EXPECT_FALSE(link.Window().Monitor().Port().Broken());
    ASSERT_EQ(::write(master, "+3.000E-03\r\n", 12), 12);
    for (int i = 0; i < 200 && link.Buffer().size() < 24; ++i) {
        pollfd fd{link.Window().Monitor().Port().Descriptor(), POLLIN, 0};
        ::poll(&fd, 1, 10);
        QCoreApplication::processEvents();
    }
    EXPECT_FLOAT_EQ(link.Parse(), 0.003f);
    EXPECT_TRUE(window->Listening());

    // The far end goes away: the port stays readable (hang-up) but gives nothing.
    ::close(master);
    ::close(slave);
    master = slave = -1;
    for (int i = 0; i < 200 && window->Listening(); ++i) {
        pollfd fd{link.Window().Monitor().Port().Descriptor(), POLLIN, 0};
        ::poll(&fd, 1, 10);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(window->Listening());
    // ... and the window no longer calls the link connected, not even at the next refresh.
    const QString lost = QStringLiteral("Erreur de connexion au port COM1 !");
    EXPECT_EQ(window->Control<QLabel>(1002)->text(), lost);
    clock.Advance(1000);
    window->OnTimer(99);
    EXPECT_EQ(window->Control<QLabel>(1002)->text(), lost);
    EXPECT_TRUE(link.LineLost());
}

TEST_F(CConRsDlgTest, EachLabmasterReplyIsShownOnItsOwnLine) {
    lab::CLabmasterLink link(0, 0);
    auto* window = dynamic_cast<lab::CConRsDlg*>(&link.Window());
    ASSERT_NE(window, nullptr);
    const std::string replies = "+2.000E-03\r\n+3.000E-03\r\n";
    ASSERT_EQ(::write(master, replies.data(), replies.size()), ssize_t(replies.size()));
    for (int i = 0; i < 200 && link.Buffer().size() < replies.size(); ++i) {
        pollfd fd{link.Window().Monitor().Port().Descriptor(), POLLIN, 0};
        ::poll(&fd, 1, 10);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(link.Window().Monitor().DisplayText(), "+2.000E-03\r+3.000E-03\r");
    EXPECT_EQ(window->Control<QLabel>(1001)->text(), "+2.000E-03\n+3.000E-03\n");
}

TEST_F(CConRsDlgTest, PortThatCannotBeOpenedIsShown) {
    lab::SetComPortPath(1, "/nonexistent/tty");
    lab::CLabmasterLink link(0, 1);
    auto* window = dynamic_cast<lab::CConRsDlg*>(&link.Window());
    ASSERT_NE(window, nullptr);
    // The error first, then the device, the reason and the remedy beneath it.
    const QStringList lines = window->Control<QLabel>(1002)->text().split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], "Erreur de connexion au port COM2 !");
    EXPECT_EQ(lines[2], QString::fromUtf8("Périphérique : /nonexistent/tty"));
    EXPECT_EQ(lines[3], QString::fromUtf8("Cause : fichier introuvable."));
    EXPECT_TRUE(lines.last().contains("--simulate")) << lines.last().toStdString();
    EXPECT_FALSE(window->Timers().IsActive(99));
}

}  // namespace
