/*
 * Drives the serial connection window over a pseudo-terminal: the test writes to the master side
 * as a meter would, and the link opens the slave's path as its COM port. Bytes reach the link's
 * buffer and the monitor's display text through the Qt event loop or through a direct call of the
 * timer handler, and the window's text view follows at a later refresh. The tests therefore wait
 * for the bytes, then settle the window, and only then compare what it shows.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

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
        // Index 0 is COM1. The path has to be set before a test makes its link, because the link
        // opens the port as it is constructed.
        instruments.SetComPortPath(0, name);
        lab::InstallQtInstrumentServices(instruments);
    }
    void TearDown() override {
        // A descriptor of -1 was never opened or was already closed by the test itself.
        if (master >= 0) ::close(master);
        if (slave >= 0) ::close(slave);
    }
    // Lets the window show what it has, as the event loop would within a refresh period.
    static void Settle(lab::CConRsDlg& window) {
        // At most 200 rounds of 5 ms, so a refresh that never comes fails after about a second
        // instead of hanging the suite.
        for (int i = 0; i < 200 && window.RefreshPending(); ++i) {
            ::usleep(5000);
            QCoreApplication::processEvents();
        }
        // A failed assertion here leaves only this helper; the calling test records the failure
        // and goes on.
        ASSERT_FALSE(window.RefreshPending());
    }
    static QString Received(lab::CConRsDlg& window) {
        return window.Control<QPlainTextEdit>(lab::CConRsDlg::ID_RECEIVED)->toPlainText();
    }
    // Waits until the port has something to read.
    static void WaitReadable(lab::CLabmasterLink& link) {
        // Returns after a second even if nothing came, so callers check their own condition again
        // in a loop.
        pollfd fd{link.Window().Monitor().Port().Descriptor(), POLLIN, 0};
        ::poll(&fd, 1, 1000);
    }

    // Declared before the scope that installs it, so that it is destroyed after that scope has
    // ended.
    lab::ManualClock clock;
    lab::ScopedClock scoped{clock};
    lab::InstrumentSet instruments;
    int master = -1;
    int slave = -1;
};

TEST_F(CConRsDlgTest, LinkShowsItsWindowAndWhatArrives) {
    // The first argument is the meter type and the second the port: 1 and 0 give the 2400 baud
    // line on COM1 seen in the status text below.
    lab::CLabmasterLink link(instruments.Meter(1, 0));
    auto* window = dynamic_cast<lab::CConRsDlg*>(&link.Window());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Connexion au port série"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window->Timers().IsActive(99));

    // Ten characters plus CR and LF make the 12 bytes that the buffer and the status text count.
    ASSERT_EQ(::write(master, "+2.000E-03\r\n", 12), 12);
    for (int i = 0; i < 200 && link.Buffer().size() < 12; ++i) {
        pollfd fd{link.Window().Monitor().Port().Descriptor(), POLLIN, 0};
        ::poll(&fd, 1, 10);
        // The window takes the bytes in from the event loop; the poll before it only avoids
        // spinning while nothing has come.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(link.Buffer(), "+2.000E-03\r\n");
    Settle(*window);
    // The buffer keeps both CR and LF, while the view shows them as one line break.
    EXPECT_EQ(Received(*window), "+2.000E-03\n");
    EXPECT_EQ(window->Control<QLabel>(1002)->text(),
              QString::fromUtf8("Connecté à COM1:2400,8,'N',1 depuis 00:00:00\n(U) Le buffer "
                                "contient 12 caractère(s)."));
    EXPECT_FLOAT_EQ(link.Parse(), 0.002f);
    // A tick with nothing to read (the status refresh) leaves the port watched.
    window->OnTimer(99);
    EXPECT_FALSE(link.Window().Monitor().Port().Broken());
    ASSERT_EQ(::write(master, "+3.000E-03\r\n", 12), 12);
    // Parsing does not empty the buffer, so the second reply brings it to 12 + 12 = 24 bytes, and
    // the next Parse has to give the later value.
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
    // Keeps TearDown from closing these numbers again, when they may already belong to other
    // descriptors.
    master = slave = -1;
    for (int i = 0; i < 200 && window->Listening(); ++i) {
        pollfd fd{link.Window().Monitor().Port().Descriptor(), POLLIN, 0};
        ::poll(&fd, 1, 10);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(window->Listening());
    // ... and the window no longer calls the link connected, not even at the next refresh.
    const QString lost = QStringLiteral("Erreur de connexion au port COM1 !");
    Settle(*window);
    EXPECT_EQ(window->Control<QLabel>(1002)->text(), lost);
    // A second of manual time and one more tick would renew the elapsed time of a live link; the
    // error text has to survive both.
    clock.Advance(1000);
    window->OnTimer(99);
    Settle(*window);
    EXPECT_EQ(window->Control<QLabel>(1002)->text(), lost);
    EXPECT_TRUE(link.LineLost());
}

TEST_F(CConRsDlgTest, EachLabmasterReplyIsShownOnItsOwnLine) {
    lab::CLabmasterLink link(instruments.Meter(0, 0));
    auto* window = dynamic_cast<lab::CConRsDlg*>(&link.Window());
    ASSERT_NE(window, nullptr);
    const std::string replies = "+2.000E-03\r\n+3.000E-03\r\n";
    ASSERT_EQ(::write(master, replies.data(), replies.size()), ssize_t(replies.size()));
    for (int i = 0; i < 200 && link.Buffer().size() < replies.size(); ++i) {
        pollfd fd{link.Window().Monitor().Port().Descriptor(), POLLIN, 0};
        ::poll(&fd, 1, 10);
        QCoreApplication::processEvents();
    }
    // The display text holds one CR for each CR LF received, and the view turns each CR into a
    // line break.
    EXPECT_EQ(link.Window().Monitor().DisplayText(), "+2.000E-03\r+3.000E-03\r");
    Settle(*window);
    EXPECT_EQ(Received(*window), "+2.000E-03\n+3.000E-03\n");
}

// Noise that never brings a line end: the view keeps showing the monitor's bounded text,
// whether the new characters were appended to it or its beginning was cut, and however many
// arrivals one refresh gathers.
TEST_F(CConRsDlgTest, NoiseIsShownBoundedAsTheMonitorKeepsIt) {
    lab::CLabmasterLink link(instruments.Meter(1, 0));
    auto* window = dynamic_cast<lab::CConRsDlg*>(&link.Window());
    ASSERT_NE(window, nullptr);
    std::string sent;
    // 200 chunks of 16 bytes make 3200 bytes, enough to pass the display limit so that the
    // beginning gets cut.
    for (int chunk = 0; chunk < 200; ++chunk) {
        std::string noise(16, '\0');
        // The remainder stays between 0 and 127, so each byte lies between 0x80 and 0xFF and none
        // is a line end. In chunk 1, byte 2 is 0x80 + (7 + 26) = 0xA1.
        for (size_t i = 0; i < noise.size(); ++i)
            noise[i] = char(0x80 + (chunk * 7 + i * 13) % 0x80);
        if (chunk % 50 == 49) noise[5] = 'A';  // some plain characters among the noise
        ASSERT_EQ(::write(master, noise.data(), noise.size()), ssize_t(noise.size()));
        sent += noise;
        // Waits until the monitor has counted the whole chunk before the next is sent; the tick
        // reads the port without help from the event loop.
        for (int tries = 0; link.Window().Monitor().Received() < sent.size(); ++tries) {
            ASSERT_LT(tries, 100) << "chunk " << chunk;
            WaitReadable(link);
            window->OnTimer(99);
        }
        // Events run only after chunks 0, 40, 80, 120 and 160, so one refresh can have 40 arrivals
        // to show at once.
        if (chunk % 40 == 0) QCoreApplication::processEvents();
    }
    const std::string& display = link.Window().Monitor().DisplayText();
    ASSERT_EQ(display.size(), lab::SerialMonitor::DISPLAY_LIMIT);
    EXPECT_EQ(display.substr(0, 4), "... ");
    // The first four characters mark the cut, so the rest must be the newest bytes sent, exactly
    // the limit less four.
    EXPECT_EQ(display.substr(4), sent.substr(sent.size() - (display.size() - 4)));
    Settle(*window);
    EXPECT_EQ(Received(*window), QString::fromStdString(display));

    // A reply after the noise is appended to what is shown.
    ASSERT_EQ(::write(master, "+2.000E-03\n", 11), 11);
    // The noise holds no line end, so a final LF in the buffer means that the whole reply is in.
    for (int tries = 0; link.Buffer().back() != '\n'; ++tries) {
        ASSERT_LT(tries, 100);
        WaitReadable(link);
        window->OnTimer(99);
    }
    Settle(*window);
    EXPECT_EQ(Received(*window), QString::fromStdString(link.Window().Monitor().DisplayText()));
    EXPECT_TRUE(Received(*window).endsWith(QStringLiteral("+2.000E-03\n")));
}

TEST_F(CConRsDlgTest, PortThatCannotBeOpenedIsShown) {
    instruments.SetComPortPath(1, "/nonexistent/tty");
    lab::CLabmasterLink link(instruments.Meter(0, 1));
    auto* window = dynamic_cast<lab::CConRsDlg*>(&link.Window());
    ASSERT_NE(window, nullptr);
    // The error first, then the device, the reason and the remedy beneath it.
    const QStringList lines = window->Control<QLabel>(1002)->text().split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], "Erreur de connexion au port COM2 !");
    EXPECT_EQ(lines[2], QString::fromUtf8("Périphérique : /nonexistent/tty"));
    EXPECT_EQ(lines[3], QString::fromUtf8("Cause : fichier introuvable."));
    EXPECT_TRUE(lines.last().contains("--simulate")) << lines.last().toStdString();
    // Without an open port the window's timer is not started.
    EXPECT_FALSE(window->Timers().IsActive(99));
}

}  // namespace
