// goniax started as the program starts, for the kill-and-recover test.
//
//     goniax_recovery_probe measure N K   scans N points from -30 to +30 degrees on the
//                                         simulated stage and card, stops after K of them,
//                                         prints "point <row> <angle> <intensity>" for each,
//                                         then "ready", and waits to be killed
//     goniax_recovery_probe recover       starts again, answers Oui to the recovery question,
//                                         and prints "asked <text>", then per window
//                                         "window <title> <modified>" and its curve 1 points
//
// Run with HOME and the XDG folders of the test, so the copies go to the test's own folder.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cstdio>
#include <thread>

#include "pattern/dialogs/CScanDlg.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CChildFrame.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "shared/core/Clock.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/InstrumentMessages.h"
#include "shared/instruments/PortBus.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/RecoveryOffer.h"
#include "tests/recovery/RecoveryReport.h"

namespace {

void PrintCurve(const goniax::CVexDoc& doc) {
    for (int r = 0; r < goniax::TABLE_ROWS; ++r) {
        if (doc.Cell(r, 0) == lab::NO_VALUE) continue;
        std::printf("point %d %.9g %.9g\n", r, double(doc.Cell(r, 0)), double(doc.Cell(r, 1)));
    }
}

int Measure(goniax::CShellApp& shell, int points, int stopAfter) {
    lab::ManualClock clock;
    lab::ScopedClock useClock(clock);
    lab::ScopedInstrumentMessages quiet([](const std::string&) {});
    lab::SimWorld world(lab::SimEnvironment::Bench::Pattern);
    shell.m_instruments.UseCards(
        {{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}, [](const std::string&) {}});
    goniax::CVexDoc& doc = *shell.MainFrame()->ActiveDocument();
    goniax::CScanDlg dlg(shell, doc);
    dlg.OnInitDialog();
    if (!dlg.m_motorUsable) return 3;
    dlg.Control<QLineEdit>(1026)->setText(QStringLiteral("30"));
    dlg.Control<QLineEdit>(1028)->setText(QString::number(points));
    dlg.Control<QComboBox>(1023)->setCurrentIndex(0);
    dlg.OnStart();
    // The step timer, as the event loop would deliver it, until K points are stored.
    for (int ticks = 0; dlg.m_running && dlg.m_pointIndex < stopAfter && ticks < 100000; ++ticks) {
        clock.Advance(goniax::CScanDlg::STEP_PERIOD_MS);
        dlg.OnTimer(goniax::CScanDlg::TIMER_STEP);
    }
    if (dlg.m_pointIndex != stopAfter) return 4;
    PrintCurve(doc);
    std::printf("ready\n");
    std::fflush(stdout);
    // Killed in mid-scan: the dialog is still running.
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vexlab"));
    QApplication::setApplicationName(QStringLiteral("goniax"));
    const QStringList args = app.arguments();
    if (args.size() < 2) return 2;
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope(prompt);
    goniax::CShellApp shell;
    if (!shell.InitInstance(QString(), {QString(), false})) return 1;
    if (args[1] == QLatin1String("measure") && args.size() == 4) {
        lab::OfferRecovery(*shell.MainFrame());
        return Measure(shell, args[2].toInt(), args[3].toInt());
    }
    if (args[1] == QLatin1String("recover"))
        return recoveryprobe::ReportRecovered<goniax::CChildFrame>(
            *shell.MainFrame(), prompt, [](const auto& doc) { PrintCurve(doc); });
    return 2;
}
