// Every instrument dialog of the bench program opened after a .ban file whose settings are out
// of range: the file's values are kept as stored, and each dialog uses them within their ranges.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>
#include <ostream>

#include "bench/dialogs/CAcqSeriesDlg.h"
#include "bench/dialogs/CAcqTimeDlg.h"
#include "bench/dialogs/CEurosmartDlg.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/ui/dialogs/CLabmasterDlg.h"
#include "shared/ui/dialogs/MeterSettings.h"
#include "tests/support/SimMeterBench.h"

namespace {

using vex::CVexApp;
using vex::CVexDoc;

// One case: five values written to the file exactly as given, followed by what the dialogs are
// expected to make of them. The two expected fields are written by hand, so the tests don't repeat
// the clamping they check.
struct Stored {
    const char* name;
    int16_t channelOrder;
    int16_t averaging;
    int16_t interval;
    int16_t meterType;
    int16_t meterPort;
    // As the dialogs use them.
    int averagingButton;  // 0..4 for 8..128 conversions
    const char* intervalShown;
};

// GoogleTest finds this through the argument's namespace and prints the case by name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const Stored& stored, std::ostream* os) {
    *os << stored.name;
}

// Values above a range end at its top and values below it at its bottom: averaging 32767 gives
// button 4 and interval 32767 shows "10", while averaging -4 gives button 0 and interval -5 shows
// "1".
const Stored FILES[] = {
    {"large", 7, 32767, 32767, 7, 7, 4, "10"},
    {"negative", -1, -4, -5, -1, -1, 0, "1"},
    {"limits", -32768, -32768, -32768, -32768, -32768, 0, "1"},
};

class BenchStoredSettings : public ::testing::TestWithParam<Stored> {
protected:
    // The settings pass through real file bytes: one application writes them, and the document of
    // another reads them back. The members are already built when this body runs, so doc exists by
    // then.
    BenchStoredSettings() {
        CVexApp writer;
        const Stored& s = GetParam();
        writer.m_channelOrder = s.channelOrder;
        writer.m_averaging = s.averaging;
        writer.m_acqInterval = s.interval;
        writer.m_meterType = s.meterType;
        writer.m_meterPort = s.meterPort;
        const std::vector<uint8_t> bytes = CVexDoc::NewDocument(writer)->SaveBytes();
        // The result is kept because GoogleTest's ASSERT macros cannot be used in a constructor;
        // each test asserts it first.
        loaded = doc->LoadBytes(bytes);
        sim.Equip(app.m_instruments);
        // Ilaser sense on channel 1 (code 100, 25.01 mA), diode voltage on channel 0 (code 600).
        sim.volts = [](int channel) {
            return labtest::SimCardBench::CodeVolts(channel == 1 ? 100 : 600);
        };
    }
    // Conversions averaged per channel: button 0 gives 8, button 4 gives 8 << 4 = 128.
    int Samples() const { return 8 << GetParam().averagingButton; }

    labtest::SimMeterBench sim;
    CVexApp app;
    // Declared after app, which it is built from, so it is also destroyed before it.
    std::unique_ptr<CVexDoc> doc = CVexDoc::NewDocument(app);
    bool loaded = false;
};

TEST_P(BenchStoredSettings, AreKeptAsTheFileStoredThem) {
    ASSERT_TRUE(loaded);
    EXPECT_EQ(app.m_channelOrder, GetParam().channelOrder);
    EXPECT_EQ(app.m_averaging, GetParam().averaging);
    EXPECT_EQ(app.m_acqInterval, GetParam().interval);
    EXPECT_EQ(app.m_meterType, GetParam().meterType);
}

TEST_P(BenchStoredSettings, EurosmartDialogShowsAndReadsUsableSettings) {
    ASSERT_TRUE(loaded);
    vex::CEurosmartDlg dlg(app);
    dlg.OnInitDialog();
    // An order of 7, -1 or -32768 falls back to the first order's button.
    EXPECT_TRUE(dlg.Control<QRadioButton>(vex::CEurosmartDlg::ID_ORDER1)->isChecked());
    EXPECT_TRUE(dlg.Control<QRadioButton>(vex::CEurosmartDlg::ID_AVG8 + GetParam().averagingButton)
                    ->isChecked());
    dlg.OnRead();
    const int before = sim.card.Conversions();
    dlg.OnTimer(vex::CEurosmartDlg::READING_TIMER);
    // One reading averages both channels, so the large file costs 2 * 128 = 256 conversions and
    // the others 16.
    EXPECT_EQ(sim.card.Conversions() - before, 2 * Samples());
    EXPECT_EQ(dlg.m_result, "Ilaser(mA):  25.01\nVlaser(V):   1.50");
}

TEST_P(BenchStoredSettings, SeriesAcquisitionStoresAPoint) {
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(sim.opened);
    vex::CAcqSeriesDlg dlg(app);
    dlg.OnInitDialog();
    sim.watts = 0.002;
    dlg.OnTimer(1);
    sim.Deliver(*dlg.m_link);
    dlg.OnTimer(2);
    // Counted from just before the click, so whatever the dialog converted on opening is left out.
    const int before = sim.card.Conversions();
    dlg.OnAcquire();
    // The point takes the power the meter measures after the click.
    if (dlg.PointPending()) {
        sim.Deliver(*dlg.m_link);
        // The looks are capped at 11, so a point that never completes fails the test and does not
        // hang it.
        for (int look = 0; look < 11 && dlg.Timers().IsActive(2); ++look) dlg.OnTimer(2);
    }
    EXPECT_FALSE(dlg.PointPending());
    EXPECT_EQ(sim.card.Conversions() - before, 2 * Samples());
    EXPECT_NEAR(doc->Cell(0, 0), 25.0f, 0.2f);
    EXPECT_NEAR(doc->Cell(0, 1), 1.5f, 0.003f);
    // The meter gives watts and the document holds milliwatts: 0.002 W is stored as 2.0.
    EXPECT_FLOAT_EQ(doc->Cell(0, 2), 2.0f);
    dlg.OnCancel();
}

TEST_P(BenchStoredSettings, TimedAcquisitionShowsAnIntervalWithinRange) {
    ASSERT_TRUE(loaded);
    vex::CAcqTimeDlg dlg(app);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.Control<QLineEdit>(vex::CAcqTimeDlg::ID_INTERVAL)->text(),
              GetParam().intervalShown);
}

TEST_P(BenchStoredSettings, LabmasterDialogShowsAModelAndAPort) {
    ASSERT_TRUE(loaded);
    lab::MeterSettingsOf<CVexApp> settings(app);
    lab::CLabmasterDlg dlg(settings, lab::LabmasterTextStyle::Bench);
    dlg.OnInitDialog();
    // The same two buttons are expected for 7, -1 and -32768, so neither radio group may open with
    // nothing checked.
    EXPECT_TRUE(dlg.Control<QRadioButton>(109)->isChecked());
    EXPECT_TRUE(dlg.Control<QRadioButton>(111)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Files, BenchStoredSettings, ::testing::ValuesIn(FILES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
