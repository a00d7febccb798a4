/*
 * Tests the meter reading dialog against a simulated meter on a pseudo-terminal, with the dialog's
 * two timers ticked by hand. Timer 1 sends a query and timer 2 looks for the answer; in between,
 * the bench has to serve the meter and move its bytes into the link. The result text carries two
 * counters, the query and the look, so (2)(11) is the eleventh look of the second query. The port
 * and type go from the settings to the radio buttons on opening, and back when reading starts or
 * the dialog closes.
 */
#include "shared/ui/dialogs/CLabmasterDlg.h"

#include <gtest/gtest.h>
#include <termios.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "shared/core/CrtFormat.h"
#include "shared/instruments/CLabmasterLink.h"
#include "tests/support/SimMeterBench.h"

namespace {

using lab::CLabmasterDlg;
using lab::LabmasterTextStyle;

// Plays the part of the program object behind MeterSettingsOf, which is instantiated with this
// type, so the member names have to match what that template uses.
struct Settings {
    int16_t m_meterPort = 0;
    int16_t m_meterType = 0;
    // A wrapper rather than a plain reference keeps the struct assignable, which the test that
    // resets app in a loop needs.
    std::reference_wrapper<lab::InstrumentSet> m_instruments;
};

// Descriptors of this process that are open on a device path.
int OpenDescriptorsOn(const std::string& device) {
    // Each entry of /proc/self/fd is a symbolic link to what that descriptor is open on, so
    // matching link targets count the openings.
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // The System filter is the one that lets device files through, and a terminal is such a file.
    for (const QFileInfo& entry : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        if (entry.symLinkTarget().toStdString() == device) ++count;
    return count;
}

struct LabmasterDlgTest : ::testing::Test {
    // The order matters: app refers to the bench's instruments and settings refers to app, so each
    // is built after what it refers to.
    labtest::SimMeterBench sim;
    Settings app{0, 0, sim.instruments};
    lab::MeterSettingsOf<Settings> settings{app};

    void SetUp() override { ASSERT_TRUE(sim.opened); }

    void Choose(CLabmasterDlg& dlg, int id) { dlg.Control<QRadioButton>(id)->setChecked(true); }
    QString Caption(CLabmasterDlg& dlg) {
        return dlg.Control<QPushButton>(dlg.ReadButtonId())->text();
    }
    // One query answered by the meter, then looks until the dialog's cycle settles.
    void QueryAndLook(CLabmasterDlg& dlg, int looks) {
        // The query has to go out first, because Deliver waits for it before letting the meter
        // answer. Each later tick of timer 2 is one look.
        dlg.OnTimer(1);
        sim.Deliver(*dlg.m_link);
        for (int i = 0; i < looks; ++i) dlg.OnTimer(2);
    }
};

TEST_F(LabmasterDlgTest, OpeningShowsTheSettingsAndTheInvitation) {
    // Both differ from the default 0, so the checked buttons must come from the settings: 1 is
    // COM2 and 1 is the Ultima.
    app.m_meterPort = 1;
    app.m_meterType = 1;
    for (auto style : {LabmasterTextStyle::Bench, LabmasterTextStyle::Pattern}) {
        CLabmasterDlg dlg(settings, style);
        dlg.OnInitDialog();
        // The read button has a different control number in each style, so the helpers ask the
        // dialog for it.
        EXPECT_EQ(dlg.ReadButtonId(), style == LabmasterTextStyle::Bench ? 5 : 3);
        EXPECT_EQ(Caption(dlg), "&Lire");
        EXPECT_EQ(dlg.m_result, "Pour afficher la valeur courante du Labmaster, cliquer sur Lire.");
        EXPECT_TRUE(dlg.Control<QRadioButton>(CLabmasterDlg::ID_COM2)->isChecked());
        EXPECT_TRUE(dlg.Control<QRadioButton>(CLabmasterDlg::ID_ULTIMA)->isChecked());
    }
}

TEST_F(LabmasterDlgTest, SettingsOutsideTheButtonsShowWhatTheLinkWouldUse) {
    // Neither 7 nor -3 has a button; both fall back to choice 0.
    app.m_meterPort = 7;
    app.m_meterType = -3;
    CLabmasterDlg dlg(settings, LabmasterTextStyle::Bench);
    dlg.OnInitDialog();
    EXPECT_TRUE(dlg.Control<QRadioButton>(CLabmasterDlg::ID_COM1)->isChecked());
    EXPECT_TRUE(dlg.Control<QRadioButton>(CLabmasterDlg::ID_LABMASTER)->isChecked());
    // Closing stores what the buttons show, so the values out of range are replaced by 0 in the
    // settings.
    dlg.OnCancel();
    EXPECT_EQ(app.m_meterPort, 0);
    EXPECT_EQ(app.m_meterType, 0);
}

TEST_F(LabmasterDlgTest, ReadingWithComTwoAndUltimaStoresBothAndOpensComTwoAt2400) {
    // COM1 leads nowhere, so a port that opens proves that the dialog went to COM2.
    sim.instruments.SetComPortPath(0, "/nonexistent/com1");
    CLabmasterDlg dlg(settings, LabmasterTextStyle::Bench);
    dlg.OnInitDialog();
    Choose(dlg, CLabmasterDlg::ID_COM2);
    Choose(dlg, CLabmasterDlg::ID_ULTIMA);
    dlg.OnRead();
    EXPECT_EQ(app.m_meterPort, 1);
    EXPECT_EQ(app.m_meterType, 1);
    ASSERT_NE(dlg.m_link, nullptr);
    lab::SerialMonitor& monitor = dlg.m_link->Window().Monitor();
    ASSERT_TRUE(monitor.Port().IsOpen()) << monitor.StatusText();
    termios tio{};
    ASSERT_EQ(tcgetattr(monitor.Port().Descriptor(), &tio), 0);
    // The speed follows the meter type: 2400 for the Ultima, against the 1200 that the Labmaster
    // tests below show.
    EXPECT_EQ(cfgetospeed(&tio), speed_t(B2400));
    EXPECT_EQ(Caption(dlg), "&Arrêter");
    // While reading, neither the close button nor the port choice can be used, but the type stays
    // open to change.
    for (int id : {CLabmasterDlg::ID_CLOSE, CLabmasterDlg::ID_COM1, CLabmasterDlg::ID_COM2})
        EXPECT_FALSE(dlg.Control(id)->isEnabled()) << id;
    EXPECT_TRUE(dlg.Control(CLabmasterDlg::ID_ULTIMA)->isEnabled());
    EXPECT_EQ(dlg.Timers().Interval(1), 100);
}

TEST_F(LabmasterDlgTest, AnAcceptedReadingIsShownInMilliwattsAfterTheCounters) {
    struct Case {
        LabmasterTextStyle style;
        const char* expected;
    };
    // 0.0123 W is 12.3 mW, written with a three-digit exponent as 1.230e+001. The styles differ
    // only in the RTS/CTS that Pattern adds to the line settings.
    const Case cases[] = {
        {LabmasterTextStyle::Bench, "COM1:1200,8,'N',1\t(1)(1)\nP(mW): 1.230e+001"},
        {LabmasterTextStyle::Pattern, "COM1:1200,8,'N',1,RTS/CTS\t(1)(1)\nP(mW): 1.230e+001"},
    };
    for (const auto& c : cases) {
        sim.watts = 0.0123;
        // A new dialog for each style starts its counters afresh, so both show (1)(1).
        CLabmasterDlg dlg(settings, c.style);
        dlg.OnInitDialog();
        dlg.OnRead();
        QueryAndLook(dlg, 1);
        EXPECT_EQ(dlg.m_result, c.expected);
        EXPECT_EQ(dlg.Control<QLabel>(CLabmasterDlg::ID_RESULT)->text().toStdString(),
                  dlg.m_result);
        EXPECT_EQ(dlg.Timers().Interval(1), 100) << "a new query follows";
        dlg.OnCancel();
    }
}

// Rightmost column of the label's drawing that holds text.
int TextRightEdge(QLabel& label, const QString& text) {
    label.setText(text);
    const QImage image = label.grab().toImage();
    // The bottom right pixel is taken as background, so the text must not reach that corner.
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    // Scans from the right, so the first column with a differing pixel is the text's edge; -1
    // means that nothing was drawn.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) return x;
    return -1;
}

TEST_F(LabmasterDlgTest, TheResultLineShowsItsTabAsSpace) {
    CLabmasterDlg dlg(settings, LabmasterTextStyle::Bench);
    dlg.OnInitDialog();
    auto& label = *dlg.Control<QLabel>(CLabmasterDlg::ID_RESULT);
    // The two texts differ only by the tab, so any extra width comes from it.
    const int joined = TextRightEdge(label, QStringLiteral("COM1:1200,8,'N',1(1)(1)"));
    const int tabbed = TextRightEdge(label, QStringLiteral("COM1:1200,8,'N',1\t(1)(1)"));
    // If nothing were drawn, the comparison of the widths would prove nothing.
    ASSERT_GT(joined, 0);
    EXPECT_GT(tabbed, joined + 4);
}

TEST_F(LabmasterDlgTest, ReadingsOfThirtyMilliwattsOrMoreAreNeverShown) {
    // 0.03 W is exactly 30 mW, so this also fixes that the limit itself is refused.
    sim.watts = 0.03;
    CLabmasterDlg dlg(settings, LabmasterTextStyle::Bench);
    dlg.OnInitDialog();
    dlg.OnRead();
    QueryAndLook(dlg, 11);
    EXPECT_EQ(dlg.m_result, "COM1:1200,8,'N',1\t(1)(11)\nP(mW): ____.___");
}

TEST_F(LabmasterDlgTest, ASilentMeterShowsTheMissingTextAtAttemptEleven) {
    sim.meter.SetMode(lab::SimPowerMeter::Mode::Silent);
    CLabmasterDlg dlg(settings, LabmasterTextStyle::Bench);
    dlg.OnInitDialog();
    dlg.OnRead();
    // Ten looks leave the invitation in place; the eleventh gives up and writes the blank value.
    QueryAndLook(dlg, 10);
    EXPECT_EQ(dlg.m_result, "Pour afficher la valeur courante du Labmaster, cliquer sur Lire.");
    dlg.OnTimer(2);
    EXPECT_EQ(dlg.m_result, "COM1:1200,8,'N',1\t(1)(11)\nP(mW): ____.___");
    // The next query raises the first counter to 2 and starts the looks again from 1.
    QueryAndLook(dlg, 11);
    EXPECT_EQ(dlg.m_result, "COM1:1200,8,'N',1\t(2)(11)\nP(mW): ____.___");
}

TEST_F(LabmasterDlgTest, StoppingReleasesTheLinkAndFreesThePortChoice) {
    CLabmasterDlg dlg(settings, LabmasterTextStyle::Bench);
    dlg.OnInitDialog();
    dlg.OnRead();
    // The same handler starts and stops: this second call finds a reading under way and ends it.
    dlg.OnRead();
    EXPECT_EQ(Caption(dlg), "&Lire");
    EXPECT_EQ(dlg.m_link, nullptr);
    EXPECT_FALSE(dlg.Timers().IsActive(1));
    EXPECT_FALSE(dlg.Timers().IsActive(2));
    for (int id : {CLabmasterDlg::ID_CLOSE, CLabmasterDlg::ID_COM1, CLabmasterDlg::ID_COM2})
        EXPECT_TRUE(dlg.Control(id)->isEnabled()) << id;
}

TEST_F(LabmasterDlgTest, ClosingWhileReadingReleasesThePortForTheNextOpening) {
    // Taken as a baseline, so that whatever the bench itself holds open on the device does not
    // count.
    const int before = OpenDescriptorsOn(sim.meter.DevicePath());
    {
        CLabmasterDlg dlg(settings, LabmasterTextStyle::Bench);
        dlg.OnInitDialog();
        dlg.OnRead();
        EXPECT_EQ(OpenDescriptorsOn(sim.meter.DevicePath()), before + 1);
        dlg.OnCancel();
        // Checked while the dialog still exists, so it is OnCancel that released the port and not
        // the destructor.
        EXPECT_EQ(OpenDescriptorsOn(sim.meter.DevicePath()), before);
    }
    CLabmasterDlg again(settings, LabmasterTextStyle::Bench);
    again.OnInitDialog();
    again.OnRead();
    ASSERT_NE(again.m_link, nullptr);
    EXPECT_TRUE(again.m_link->Window().Monitor().Port().IsOpen())
        << again.m_link->Window().Monitor().StatusText();
}

TEST_F(LabmasterDlgTest, EveryWayOfClosingStoresTheChoice) {
    enum class Way { CloseButton, Escape, WindowClose };
    for (Way way : {Way::CloseButton, Way::Escape, Way::WindowClose}) {
        // Puts the choice back to 0 and 0, so that values stored in one round cannot satisfy the
        // next.
        app = Settings{0, 0, sim.instruments};
        CLabmasterDlg dlg(settings, LabmasterTextStyle::Pattern);
        dlg.OnInitDialog();
        Choose(dlg, CLabmasterDlg::ID_COM2);
        Choose(dlg, CLabmasterDlg::ID_ULTIMA);
        dlg.show();  // the window's close command reaches only a shown dialog
        if (way == Way::CloseButton) dlg.Control<QPushButton>(CLabmasterDlg::ID_CLOSE)->click();
        // Escape in a QDialog ends in reject(), so calling it stands for the key.
        if (way == Way::Escape) dlg.reject();
        if (way == Way::WindowClose) dlg.close();
        EXPECT_EQ(app.m_meterPort, 1);
        EXPECT_EQ(app.m_meterType, 1);
        EXPECT_FALSE(dlg.isVisible());
    }
}

TEST_F(LabmasterDlgTest, AMeterThatStopsGivingReadingsNeverLeavesTheLastOneShown) {
    enum class Then { Silent, Overrange, Garbage, HangUp };
    struct Case {
        Then then;
        // Looks after the query until the missing text shows.
        int looks;
    };
    // A lost line shows the blank at the first look, while the other three use up all eleven
    // looks.
    for (const Case c : {Case{Then::Silent, 11}, Case{Then::Overrange, 11}, Case{Then::Garbage, 11},
                         Case{Then::HangUp, 1}}) {
        // Each case gets its own meter, since a mode or a hang-up would carry over; Equip then
        // points the instruments that the dialog uses at the new one.
        labtest::SimMeterBench bench;
        ASSERT_TRUE(bench.opened);
        bench.Equip(sim.instruments);
        bench.watts = 0.0123;
        CLabmasterDlg dlg(settings, LabmasterTextStyle::Bench);
        dlg.OnInitDialog();
        dlg.OnRead();
        // A good first reading has to be on screen, or there would be no old value that could
        // wrongly stay.
        dlg.OnTimer(1);
        bench.Deliver(*dlg.m_link);
        dlg.OnTimer(2);
        ASSERT_EQ(dlg.m_result, "COM1:1200,8,'N',1\t(1)(1)\nP(mW): 1.230e+001");

        switch (c.then) {
            case Then::Silent:
                bench.meter.SetMode(lab::SimPowerMeter::Mode::Silent);
                break;
            case Then::Overrange:
                // Far above the 30 mW limit, so the meter answers but the reading is refused.
                bench.watts = 9.999e99;
                break;
            case Then::Garbage:
                bench.meter.SetMode(lab::SimPowerMeter::Mode::Garbage);
                break;
            case Then::HangUp:
                bench.meter.HangUp();
                break;
        }
        dlg.OnTimer(1);
        bench.Deliver(*dlg.m_link);
        // Ticks only while the cycle is looking, as the dialog's timer delivers them.
        for (int look = 0; look < c.looks && dlg.Timers().IsActive(2); ++look) {
            dlg.OnTimer(2);
            // The old value may stay under its own counters (1)(1) while the looks go on, but it
            // must not appear beside the counters of query 2.
            const bool staleShownAsNew = dlg.m_result.find("(2)(") != std::string::npos &&
                                         dlg.m_result.find("1.230e+001") != std::string::npos;
            EXPECT_FALSE(staleShownAsNew) << int(c.then) << ": " << dlg.m_result;
        }
        EXPECT_EQ(dlg.m_result,
                  lab::CrtFormat("COM1:1200,8,'N',1\t(2)(%d)\nP(mW): ____.___", c.looks))
            << int(c.then);
        const std::string serial = dlg.m_link->Window().Monitor().StatusText();
        // Only the hang-up changes the serial status; a meter that is silent, over range or
        // garbled still counts as connected. rfind from position 0 tests for a prefix.
        if (c.then == Then::HangUp)
            EXPECT_EQ(serial, "Erreur de connexion au port COM1 !");
        else
            EXPECT_EQ(serial.rfind("Connecté à COM1", 0), 0u) << serial;
        dlg.OnCancel();
    }
}

}  // namespace
