// Every instrument dialog of the pattern program opened after a .dia file whose settings are out
// of range: the file's values are kept as stored, and each dialog and the scan use them within
// their ranges (no undefined conversion, no false "card missing", no runaway stage).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>

#include "pattern/dialogs/CAdCardDlg.h"
#include "pattern/dialogs/CAxisDlg.h"
#include "pattern/dialogs/CScanDlg.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/Clock.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/CLabmasterDlg.h"
#include "shared/ui/dialogs/MeterSettings.h"
#include "shared/ui/framework/ScriptedPrompt.h"

namespace {

using goniax::CVexApp;
using goniax::CVexDoc;

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// One set of settings to write into a file. The name is used for failure messages and, with its
// hyphens replaced, for the test name.
struct Stored {
    const char* name;
    float axisSpeed;
    int16_t adChannel;
    int16_t adBipolar;
    int16_t adAvgIndex;
    int16_t adAvgCount;
    int16_t detector;
    float halfAngle;
    int16_t points;
    int16_t meterType;
    int16_t meterPort;
};

void PrintTo(const Stored& stored, std::ostream* os) {
    *os << stored.name;
}

// The tests expect the same fallbacks for each row, apart from the speed and the half angle. A new
// row must keep to that: a speed of 100, for instance, would break the axis test, which expects
// either 360 or 10.
const Stored FILES[] = {
    {"not-a-number", NOT_A_NUMBER, 32767, 7, -3, 0, 7, NOT_A_NUMBER, -5, 7, 7},
    {"huge", 1e30f, -1, -1, 99, 32767, -1, 1e30f, 32767, -1, -1},
    {"infinite", -std::numeric_limits<float>::infinity(), 8, 2, 6, -64, 2,
     std::numeric_limits<float>::infinity(), 0, 2, 2},
};

class StoredSettings : public ::testing::TestWithParam<Stored> {
protected:
    // Noise is switched off so that voltages can be compared within 0.003 V. The load result is
    // stored and asserted in each test, because GoogleTest's fatal assertions can't be used in a
    // constructor.
    StoredSettings() {
        lab::EmissionSource source;
        source.noiseFraction = 0.0;
        world.Environment().SetSource(source);
        // The settings go through a .dia file: written from one application, read into another.
        CVexApp writer;
        const Stored& s = GetParam();
        writer.m_axisSpeed = s.axisSpeed;
        writer.m_adChannel = s.adChannel;
        writer.m_adBipolar = s.adBipolar;
        writer.m_adAvgIndex = s.adAvgIndex;
        writer.m_adAvgCount = s.adAvgCount;
        writer.m_detector = s.detector;
        writer.m_scanHalfAngle = s.halfAngle;
        writer.m_scanPoints = s.points;
        writer.m_meterType = s.meterType;
        writer.m_meterPort = s.meterPort;
        const std::vector<uint8_t> bytes = CVexDoc::Create(writer)->SaveBytes();
        loaded = doc->LoadBytes(bytes);
        app.m_instruments.UseCards({{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}});
    }

    // The order matters for teardown: the document goes before its application, and the
    // application before the simulated world whose bus it was given. Clock and prompt are in place
    // before any of them.
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scopedPrompt{prompt};
    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
    CVexApp app;
    std::unique_ptr<CVexDoc> doc = CVexDoc::Create(app);
    bool loaded = false;
};

TEST_P(StoredSettings, AreKeptAsTheFileStoredThem) {
    ASSERT_TRUE(loaded);
    const Stored& s = GetParam();
    // NaN differs from itself, so an equality check would fail even for a value kept correctly.
    // For that row only being NaN is compared.
    EXPECT_EQ(std::isnan(app.m_axisSpeed), std::isnan(s.axisSpeed));
    if (!std::isnan(s.axisSpeed)) {
        EXPECT_EQ(app.m_axisSpeed, s.axisSpeed);
    }
    EXPECT_EQ(app.m_adChannel, s.adChannel);
    EXPECT_EQ(app.m_adBipolar, s.adBipolar);
    EXPECT_EQ(app.m_adAvgCount, s.adAvgCount);
}

TEST_P(StoredSettings, ManualAxisDialogDrivesTheStageWithinItsSpeeds) {
    ASSERT_TRUE(loaded);
    goniax::CAxisDlg dlg(app);
    dlg.OnInitDialog();
    // The dialog's limits are 10 and 360: NaN and 1e30 become 360, and minus infinity becomes 10.
    const float speed =
        std::isnan(GetParam().axisSpeed) || GetParam().axisSpeed > 360.0f ? 360.0f : 10.0f;
    EXPECT_EQ(dlg.m_speed, speed);
    EXPECT_EQ(dlg.Control<QSlider>(1004)->value(), int(speed));
    EXPECT_EQ(dlg.Control<QLabel>(1008)->text(), QString::asprintf("(%3.0f)", double(speed)));
    // A jog at that speed: 6 degrees per second at 360 degrees per minute.
    dlg.OnAlphaPlus();
    // Fifty steps of 40 ms make 2 s of simulated time, with the dialog's timer called by hand
    // after each step.
    for (int t = 0; t < 2000; t += 40) {
        clock.Advance(40);
        dlg.OnTimer(1);
    }
    const double moved = world.Stage().StageAngle(1);
    // At 360 this expects 2 * 360 / 60 = 12 degrees, give or take 1.3. At 10 it expects 0.33, give
    // or take 0.13, so a stage running far too fast fails in either case.
    EXPECT_NEAR(moved, 2.0 * speed / 60.0, 0.2 * speed / 60.0 + 0.1);
    dlg.OnCancel();
    // The application held the file's value until now; closing the dialog, even by cancelling,
    // leaves the limited speed there.
    EXPECT_EQ(app.m_axisSpeed, speed);
}

TEST_P(StoredSettings, AdCardDialogReadsThePresentCard) {
    ASSERT_TRUE(loaded);
    goniax::CAdCardDlg dlg(app);
    dlg.OnInitDialog();
    // Whatever the row holds, the selections fall back to channel 0 and 64 readings, so no combo
    // box is left without a valid entry.
    EXPECT_EQ(dlg.Control<QComboBox>(1006)->currentText(), "Voie 0");
    EXPECT_EQ(dlg.Control<QComboBox>(1007)->currentText(), "64");
    EXPECT_TRUE(dlg.Control<QRadioButton>(1004)->isChecked());
    // The reading is started here and its result is looked at after one timer tick.
    dlg.OnRead();
    dlg.OnTimer(1);
    // The photodiode on channel 0 gives 5 V with the stage on the axis.
    const QString result = dlg.Control<QLabel>(1001)->text();
    ASSERT_TRUE(result.startsWith("U[0][64](V): ")) << result.toStdString();
    // The prefix checked above is 13 characters long, so the rest of the text is the voltage.
    EXPECT_NEAR(result.mid(13).toDouble(), 5.0, 0.003);
}

TEST_P(StoredSettings, ScanMeasuresWithTheStageAndTheCard) {
    ASSERT_TRUE(loaded);
    goniax::CScanDlg dlg(app, *doc);
    dlg.OnInitDialog();
    EXPECT_TRUE(dlg.m_motorUsable);
    EXPECT_EQ(dlg.m_detector, 0);
    // Three points over a half angle of 30 lie at -30, 0 and 30 degrees, which puts row 1 on the
    // axis, where the photodiode gives 5 V.
    dlg.Control<QLineEdit>(1028)->setText("3");
    // NaN and infinity are replaced by 30 in the dialog. The finite 1e30 is not expected to give
    // that text, so the test types the angle itself.
    if (!std::isfinite(GetParam().halfAngle)) {
        EXPECT_EQ(dlg.Control<QLineEdit>(1026)->text(), "30");
    } else {
        dlg.Control<QLineEdit>(1026)->setText("30");
    }
    dlg.OnStart();
    ASSERT_TRUE(dlg.m_running);
    // At 10 degrees per minute the 90 degrees of travel take 9 minutes.
    for (int ticks = 0; dlg.m_running && ticks < 20000; ++ticks) {
        clock.Advance(goniax::CScanDlg::STEP_PERIOD_MS);
        dlg.OnTimer(goniax::CScanDlg::TIMER_STEP);
    }
    EXPECT_FALSE(dlg.m_running);
    EXPECT_TRUE(prompt.Texts().isEmpty());
    EXPECT_FLOAT_EQ(doc->Cell(1, 0), 0.0f);
    EXPECT_NEAR(doc->Cell(1, 1), 5.0f, 0.003f) << "read on channel 0, unipolar";
    EXPECT_NEAR(world.Stage().StageAngle(1), 30.0, 1e-3);
}

TEST_P(StoredSettings, LabmasterDialogShowsAModelAndAPort) {
    ASSERT_TRUE(loaded);
    lab::MeterSettingsOf<CVexApp> settings(app);
    lab::CLabmasterDlg dlg(settings, lab::LabmasterTextStyle::Pattern);
    dlg.OnInitDialog();
    // The types and ports 7, -1 and 2 all lead to the same pair of buttons, so neither group opens
    // without a choice.
    EXPECT_TRUE(dlg.Control<QRadioButton>(109)->isChecked());
    EXPECT_TRUE(dlg.Control<QRadioButton>(111)->isChecked());
}

// GoogleTest accepts letters, digits and underscores in test names, so "not-a-number" becomes
// "not_a_number". Names must also stay distinct after this replacement.
INSTANTIATE_TEST_SUITE_P(Files, StoredSettings, ::testing::ValuesIn(FILES), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});

}  // namespace
