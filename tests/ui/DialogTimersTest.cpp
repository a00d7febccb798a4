/*
 * Checks that a dialog's numbered timers report their number, restart, stop on request and end
 * with the dialog. No case waits for time to pass: Tick finds the QTimer by its object name and
 * fires its timeout by hand. The names "timer1", "timer2" and so on are therefore something
 * SetTimer must keep.
 */
#include <gtest/gtest.h>
#include <QTimer>

#include "shared/ui/framework/CDialog.h"

namespace {

class TickDlg : public lab::CDialog {
public:
    void OnTimer(int id) override { ticks.push_back(id); }
    std::vector<int> ticks;
};

void Tick(QObject* owner, int id) {
    auto* timer = owner->findChild<QTimer*>(QStringLiteral("timer%1").arg(id));
    ASSERT_NE(timer, nullptr);
    // A direct connection runs the callback before this call returns, so the caller can check the
    // ticks at once.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

TEST(DialogTimers, EachTickReachesOnTimerWithItsNumber) {
    TickDlg dlg;
    dlg.SetTimer(1, 100);
    dlg.SetTimer(2, 200);
    Tick(&dlg, 2);
    Tick(&dlg, 1);
    EXPECT_EQ(dlg.ticks, (std::vector<int>{2, 1}));
}

TEST(DialogTimers, SetRestartsKillStopsAndReportsWhetherItRan) {
    TickDlg dlg;
    dlg.SetTimer(3, 5000);
    dlg.SetTimer(3, 1000);
    EXPECT_TRUE(dlg.Timers().IsActive(3));
    EXPECT_EQ(dlg.Timers().Interval(3), 1000);
    EXPECT_TRUE(dlg.KillTimer(3));
    // Only a running timer gives true, so a second kill and an unknown number both give false.
    EXPECT_FALSE(dlg.KillTimer(3));
    EXPECT_FALSE(dlg.KillTimer(99));
    EXPECT_EQ(dlg.Timers().Interval(3), 0);
    // An interval of 0 is raised to 1.
    dlg.SetTimer(99, 0);
    EXPECT_EQ(dlg.Timers().Interval(99), 1);
}

TEST(DialogTimers, ClosingTheDialogStopsEveryTimer) {
    TickDlg dlg;
    dlg.SetTimer(1, 100);
    dlg.SetTimer(10, 40);
    dlg.OnCancel();
    EXPECT_EQ(dlg.result(), lab::IDCANCEL);
    EXPECT_FALSE(dlg.Timers().IsActive(1));
    EXPECT_FALSE(dlg.Timers().IsActive(10));
}

TEST(DialogTimers, StandaloneOwnerGetsItsCallback) {
    QObject owner;
    std::vector<int> seen;
    lab::DialogTimers timers(&owner, [&](int id) { seen.push_back(id); });
    timers.SetTimer(53, 200);
    Tick(&owner, 53);
    EXPECT_EQ(seen, std::vector<int>{53});
}

}  // namespace
