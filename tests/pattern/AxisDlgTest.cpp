/*
 * Exercises the axis dialog against a simulated stage by calling its button handlers and timer
 * ticks directly. A movement handler starts the stage and timer 1; Follow then advances the manual
 * clock and ticks until the dialog stops that timer, after which the tests compare the controls
 * with the true stage angle. Prompts go to a scripted recorder instead of the screen. The last
 * test replaces the simulated bus with a driver that has no device to open.
 */
#include <gtest/gtest.h>

#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "pattern/dialogs/CAxisDlg.h"
#include "pattern/instruments/C832DX.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/Clock.h"
#include "shared/core/CrtFormat.h"
#include "shared/instruments/PortBus.h"
#include "shared/instruments/PortDriver.h"
#include "shared/instruments/RegistryStore.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/RecordingBus.h"

namespace {

using goniax::CAxisDlg;

class SteppingClock : public lab::ManualClock {
public:
    // The time moves on before it is returned, so a loop that polls the clock makes progress
    // without any Advance from the test.
    int64_t NowMs() override {
        Advance(1);
        return ManualClock::NowMs();
    }
};

class AxisTest : public ::testing::Test {
protected:
    std::unique_ptr<CAxisDlg> Open() {
        auto dlg = std::make_unique<CAxisDlg>(app);
        dlg->OnInitDialog();
        return dlg;
    }
    // Follows the movement on timer 1 for up to ms of clock time.
    void Follow(CAxisDlg& dlg, int ms) {
        // The clock moves before the tick so that the dialog sees the new position. The step of 40
        // equals the timer interval, and ms is only an upper bound: the loop ends early when the
        // dialog stops the timer, so a generous limit costs nothing.
        for (int t = 0; t < ms && dlg.Timers().IsActive(1); t += 40) {
            clock.Advance(40);
            dlg.OnTimer(1);
        }
    }
    QString Text(CAxisDlg& dlg, int id) { return dlg.Control<QLabel>(id)->text(); }
    QString Position(CAxisDlg& dlg) { return dlg.Control<QLineEdit>(101)->text(); }
    bool Enabled(CAxisDlg& dlg, int id) { return dlg.Control(id)->isEnabled(); }
    bool MovementsEnabled(CAxisDlg& dlg) {
        // False means that at least one of the five is disabled, not all of them, so tests for a
        // locked dialog check the ids one by one.
        for (int id : {110, 113, 114, 116, 118})
            if (!Enabled(dlg, id)) return false;
        return true;
    }
    double Stage() { return world.Stage().StageAngle(1); }

    // The clock and prompt are installed before the world and the app are built, and members are
    // destroyed in reverse, so both stay in place for as long as the app exists.
    lab::ManualClock clock;
    lab::ScopedClock scopedClock{clock};
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scopedPrompt{prompt};
    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
    goniax::CVexApp app;

    AxisTest() {
        app.m_instruments.UseCards({{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}});
    }
};

TEST_F(AxisTest, OpeningShowsSpeedPositionAndState) {
    world.Stage().PlaceStage(1, 10.0);
    auto dlg = Open();
    EXPECT_EQ(Text(*dlg, 1008), "(360)");
    auto* slider = dlg->Control<QSlider>(1004);
    EXPECT_EQ(slider->value(), slider->maximum());
    EXPECT_EQ(slider->minimum(), 10);
    EXPECT_EQ(Position(*dlg), "  10.0000");
    EXPECT_EQ(Text(*dlg, 1040), "Axe OK...");
    EXPECT_FALSE(Enabled(*dlg, 107));
    EXPECT_TRUE(Enabled(*dlg, 110));
}

TEST_F(AxisTest, AlphaPlusMovesTowardsOneHundredDegreesMore) {
    world.Stage().PlaceStage(1, 10.0);
    auto dlg = Open();
    dlg->OnAlphaPlus();
    EXPECT_EQ(dlg->m_mode, CAxisDlg::JOG_PLUS);
    EXPECT_TRUE(Enabled(*dlg, 107));
    EXPECT_FALSE(Enabled(*dlg, 110));
    EXPECT_EQ(dlg->Timers().Interval(1), 40);
    // At 360 degrees per minute the stage covers at most 30 degrees in these 5 seconds, so it is
    // still well short of 110. The second Follow allows up to 180 degrees, more than enough for
    // the rest.
    Follow(*dlg, 5000);
    const double midway = Position(*dlg).toDouble();
    EXPECT_GT(midway, 20.0);
    EXPECT_LT(midway, 110.0);
    Follow(*dlg, 30000);
    EXPECT_EQ(dlg->m_mode, CAxisDlg::IDLE);
    EXPECT_NEAR(Stage(), 110.0, 1e-4);
    EXPECT_TRUE(MovementsEnabled(*dlg));
    EXPECT_FALSE(Enabled(*dlg, 107));
}

TEST_F(AxisTest, SliderDuringAJogRestartsItFromWhereItIs) {
    auto dlg = Open();
    dlg->OnAlphaMinus();
    Follow(*dlg, 2000);
    const double there = Stage();
    EXPECT_LT(there, -5.0);
    // Changing the slider during a jog sends the stage a full 100 degrees from its present place,
    // not to the old target, which is why the end is expected at there - 100. The tolerance of
    // half a degree after 10 seconds leaves room for the change of speed.
    dlg->Control<QSlider>(1004)->setValue(60);
    EXPECT_EQ(Text(*dlg, 1008), "( 60)");
    EXPECT_EQ(dlg->m_mode, CAxisDlg::JOG_MINUS);
    clock.Advance(10000);
    EXPECT_NEAR(Stage(), there - 10.0, 0.5);  // 1 degree per second now
    Follow(*dlg, 120000);
    EXPECT_NEAR(Stage(), there - 100.0, 1e-3);
}

TEST_F(AxisTest, SliderAfterAMovementOnlyChangesTheSpeed) {
    auto dlg = Open();
    dlg->Control<QSlider>(1004)->setValue(100);
    EXPECT_EQ(dlg->m_speed, 100.0f);
    // On an idle axis the new speed is stored but nothing starts; five seconds would show any
    // movement.
    clock.Advance(5000);
    EXPECT_EQ(Stage(), 0.0);
    EXPECT_FALSE(world.Stage().Moving(1));
}

TEST_F(AxisTest, GoToTypedPosition) {
    auto dlg = Open();
    dlg->Control<QLineEdit>(101)->setText("abc");
    dlg->OnGoTarget();
    EXPECT_EQ(dlg->m_mode, CAxisDlg::IDLE);
    EXPECT_FALSE(dlg->Timers().IsActive(1));
    dlg->Control<QLineEdit>(101)->setText("12.5");
    dlg->OnGoTarget();
    EXPECT_EQ(dlg->m_mode, CAxisDlg::TO_TARGET);
    Follow(*dlg, 20000);
    EXPECT_NEAR(Stage(), 12.5, 1e-4);
    EXPECT_EQ(Position(*dlg), "  12.5000");
    dlg->OnGoOrigin();
    Follow(*dlg, 20000);
    EXPECT_NEAR(Stage(), 0.0, 1e-4);
}

TEST_F(AxisTest, TypedPositionBeyondTheStageIsRefusedAndNothingMoves) {
    // 72550 degrees is the last whole position the 32-bit counter holds at 29600 counts each.
    auto dlg = Open();
    const QString refusal = QString::fromUtf8("Tapez un nombre compris entre -72550 et 72550.");
    // nan fails every comparison, so a test for being above or below the limits would let it
    // through. -72550.2 is only just outside: times 29600 it gives about -2147485920, below the
    // 32-bit minimum of -2147483648.
    for (const char* typed : {"inf", "-inf", "nan", "1e30", "-1e30", "72551", "-72550.2"}) {
        // Clearing the recorder lets each round expect exactly one refusal of its own.
        prompt.Clear();
        dlg->Control<QLineEdit>(101)->setText(typed);
        dlg->OnGoTarget();
        EXPECT_EQ(prompt.Texts(), QStringList{refusal}) << typed;
        EXPECT_EQ(dlg->m_mode, CAxisDlg::IDLE) << typed;
        EXPECT_FALSE(dlg->Timers().IsActive(1)) << typed;
        EXPECT_TRUE(MovementsEnabled(*dlg)) << typed;
        // Time passes so that a move started in spite of the refusal would show up in the stage
        // angle.
        clock.Advance(1000);
        EXPECT_FALSE(world.Stage().Moving(1)) << typed;
        EXPECT_EQ(Stage(), 0.0) << typed;
    }
    prompt.Clear();
    dlg->Control<QLineEdit>(101)->setText("-45");
    dlg->OnGoTarget();
    EXPECT_TRUE(prompt.Texts().isEmpty());
    Follow(*dlg, 30000);
    EXPECT_NEAR(Stage(), -45.0, 1e-4);
}

TEST_F(AxisTest, TypedPositionKeepsItsDecimalsUnderACommaLocale) {
    // A locale-dependent parse would stop at the point and read 12 instead of 12.5. A machine
    // without such a locale skips the test rather than failing it.
    labtest::ScopedCommaLocale comma;
    if (!comma.Switch()) GTEST_SKIP() << labtest::NO_COMMA_LOCALE;
    auto dlg = Open();
    dlg->Control<QLineEdit>(101)->setText("12.5");
    dlg->OnGoTarget();
    Follow(*dlg, 20000);
    comma.Restore();
    EXPECT_NEAR(Stage(), 12.5, 1e-4);
}

TEST_F(AxisTest, DefineOriginShowsZero) {
    world.Stage().PlaceStage(1, 42.0);
    auto dlg = Open();
    // Defining the origin resets the card's counter but does not turn the stage: the display goes
    // to zero while the true angle stays at 42.
    dlg->OnDefineOrigin();
    EXPECT_EQ(Position(*dlg), "   0.0000");
    dlg->OnInitCard();  // shows the position read from the card
    EXPECT_EQ(Position(*dlg), "   0.0000");
    EXPECT_NEAR(Stage(), 42.0, 1e-9);
}

TEST_F(AxisTest, StopWaitsForTheStageToStop) {
    auto dlg = Open();
    dlg->OnAlphaPlus();
    Follow(*dlg, 2000);
    // No Follow comes after this call, so the wait for the end of the slowdown has to happen
    // inside OnStop. The position shown must be the final one, not the one at the moment of the
    // click.
    dlg->OnStop();
    EXPECT_EQ(dlg->m_mode, CAxisDlg::IDLE);
    EXPECT_FALSE(world.Stage().Moving(1));
    EXPECT_FALSE(dlg->Timers().IsActive(1));
    EXPECT_TRUE(MovementsEnabled(*dlg));
    EXPECT_FALSE(Enabled(*dlg, 107));
    EXPECT_EQ(Position(*dlg), lab::CrtFormat("%9.4f", Stage()).c_str());
}

TEST_F(AxisTest, StopGivesUpOnACardThatHangs) {
    auto dlg = Open();
    dlg->OnAlphaPlus();
    Follow(*dlg, 400);
    // A frozen card never reports the end of the move, so OnStop has to return on its time limit
    // and still unlock the dialog.
    world.Stage().frozen = true;
    const int64_t before = clock.NowMs();
    dlg->OnStop();
    EXPECT_GE(clock.NowMs() - before, goniax::C832DX::MOTION_END_LIMIT_MS);
    EXPECT_EQ(Text(*dlg, 1040), QString::fromUtf8("Fin de mouvement non signalée par la carte !"));
    EXPECT_EQ(dlg->m_mode, CAxisDlg::IDLE);
    EXPECT_TRUE(MovementsEnabled(*dlg));
}

TEST_F(AxisTest, OvertravelAtTheStageLimit) {
    // The jog aims at 270 degrees but the limit is at 180, only 10 degrees away and reached in
    // about two seconds. Comparing the whole prompt list also proves that the warning appears
    // once, not on each tick.
    world.Stage().PlaceStage(1, 170.0);
    auto dlg = Open();
    dlg->OnAlphaPlus();
    Follow(*dlg, 10000);
    EXPECT_EQ(prompt.Texts(), QStringList{QString::fromUtf8("Surcourse axe 1 détectée !")});
    EXPECT_EQ(dlg->m_mode, CAxisDlg::IDLE);
    EXPECT_FALSE(dlg->Timers().IsActive(1));
    EXPECT_FALSE(Enabled(*dlg, 107));
    EXPECT_FALSE(world.Stage().MotorOn(1));
    EXPECT_GE(Stage(), 180.0);
}

TEST_F(AxisTest, ClosingDuringAJogStopsAndKeepsTheSpeed) {
    auto dlg = Open();
    dlg->OnAlphaPlus();
    dlg->Control<QSlider>(1004)->setValue(200);
    Follow(*dlg, 1000);
    // Closing has to stop the stage before the motor object goes away, since no later tick could
    // do it. The slider value is kept in the app for the next opening.
    dlg->OnCancel();
    EXPECT_EQ(app.m_axisSpeed, 200.0f);
    EXPECT_EQ(dlg->Motor(), nullptr);
    clock.Advance(2000);
    EXPECT_FALSE(world.Stage().Moving(1));
}

TEST_F(AxisTest, CardNotAnswering) {
    // The dialog is declared outside the block so that it outlives the stepping clock and can be
    // tried again once the card answers.
    std::unique_ptr<CAxisDlg> dlg;
    {
        // Busy waits on a silent card only end on a clock that moves.
        SteppingClock stepping;
        lab::ScopedClock scoped(stepping);
        world.Stage().answering = false;
        dlg = Open();
        EXPECT_EQ(Text(*dlg, 1040), "Axe non OK !");
        EXPECT_EQ(Position(*dlg), "?");
        for (int id : {110, 113, 114, 116, 118, 107}) EXPECT_FALSE(Enabled(*dlg, id)) << id;
        // Calling the handler directly bypasses the disabled button, so the handler itself has to
        // refuse the move.
        dlg->OnAlphaPlus();
        EXPECT_EQ(dlg->m_mode, CAxisDlg::IDLE);
        dlg->OnInitCard();
        EXPECT_EQ(Text(*dlg, 1040), "Axe non OK !");
    }
    world.Stage().answering = true;
    dlg->OnInitCard();
    EXPECT_EQ(Text(*dlg, 1040), "Axe OK...");
    EXPECT_TRUE(MovementsEnabled(*dlg));
}

TEST(AxisDevice, NoDriverXDeviceLeavesEverythingDisabled) {
    lab::RegistryStore registry;
    labtest::RecordingBus bus;
    lab::PortDriver driver(registry, bus);
    std::vector<std::string> messages;
    goniax::CVexApp app;
    app.m_instruments.UseCards({{lab::BusKind::Device, nullptr, &driver, &registry},
                                [&](const std::string& m) { messages.push_back(m); }});
    CAxisDlg dlg(app);
    dlg.OnInitDialog();
    // One message means that the dialog does not try the connection again for each control it
    // fills. The state label stays empty here, unlike with a card that is reachable but silent.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(dlg.Control<QLabel>(1040)->text(), "");
    EXPECT_EQ(dlg.Control<QLineEdit>(101)->text(), "?");
    EXPECT_FALSE(dlg.Control(110)->isEnabled());
}

}  // namespace
