// vex started as the program starts, for the kill-and-recover test.
//
//     vex_recovery_probe measure N [second|said]
//                                    measures N points of series 1 on the simulated bench (in
//                                    a second document "1", the start-up one left empty, with
//                                    `second`), prints "point <row> <I> <V> <P>" for each (with
//                                    `said`, then "title <window title>" and "status <status
//                                    bar text>"), then, once the start's cleaning is over,
//                                    "ready", and waits to be killed
//     vex_recovery_probe recover     starts again, answers Oui to the recovery question, and
//                                    prints "asked <text>", then per window "window <title>
//                                    <modified>" and "point <row> <I> <V> <P>" for its series 1
//
// Run with HOME and the XDG folders of the test, so the copies go to the test's own folder.

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "bench/dialogs/CAcqSeriesDlg.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "shared/core/NoValue.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/RecoveryOffer.h"
#include "shared/ui/shell/RecoveryStore.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/recovery/RecoveryReport.h"
#include "tests/support/SimMeterBench.h"

namespace {

void PrintSeries(const vex::CVexDoc& doc) {
    for (int r = 0; r < vex::TABLE_ROWS; ++r) {
        if (doc.Cell(r, vex::COL_ILASER1) == lab::NO_VALUE) continue;
        std::printf("point %d %.9g %.9g %.9g\n", r, double(doc.Cell(r, vex::COL_ILASER1)),
                    double(doc.Cell(r, vex::COL_VLASER1)), double(doc.Cell(r, vex::COL_P1)));
    }
}

int Measure(vex::CShellApp& shell, int points, bool said) {
    labtest::SimMeterBench sim;
    if (!sim.opened) return 3;
    sim.Equip(shell.m_instruments);
    vex::CAcqSeriesDlg dlg(shell);
    dlg.OnInitDialog();
    for (int i = 0; i < points; ++i) {
        const double ma = 20.0 + 7.5 * i;
        const double volts = 1.1 + 0.013 * i;
        sim.volts = [ma, volts](int channel) { return channel == 1 ? ma / 100.0 : volts; };
        sim.watts = 0.0004 * (i + 1);
        // The click queries the meter and the point waits for its reply.
        dlg.OnAcquire();
        if (!dlg.PointPending()) continue;
        sim.Deliver(*dlg.m_link);
        for (int look = 0; look < 11 && dlg.Timers().IsActive(2); ++look) dlg.OnTimer(2);
    }
    PrintSeries(*shell.m_docs[shell.m_curDoc]);
    if (said) {
        lab::MdiMainWindow& main = *shell.MainFrame();
        std::printf("title %s\n", lab::ShownTitle(main.ActiveChild()).toUtf8().constData());
        std::printf("status %s\n", main.Pane(0)->text().toUtf8().constData());
    }
    lab::RecoveryStore::Current().WaitForCleaning();
    std::printf("ready\n");
    std::fflush(stdout);
    // The dialog stays open, as it would when the program is killed in mid-series.
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vexlab"));
    QApplication::setApplicationName(QStringLiteral("vex"));
    const QStringList args = app.arguments();
    if (args.size() < 2) return 2;
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope(prompt);
    vex::CShellApp shell;
    if (!shell.InitInstance(QString(), {QString(), false})) return 1;
    if (args[1] == QLatin1String("measure") && (args.size() == 3 || args.size() == 4)) {
        lab::OfferRecovery(*shell.MainFrame());
        if (args.size() == 4 && args[3] == QLatin1String("second"))
            shell.MainFrame()->Router().Execute(lab::ID_FILE_NEW);
        return Measure(shell, args[2].toInt(),
                       args.size() == 4 && args[3] == QLatin1String("said"));
    }
    if (args[1] == QLatin1String("recover"))
        return recoveryprobe::ReportRecovered<vex::CChildFrame>(
            *shell.MainFrame(), prompt, [](const auto& doc) { PrintSeries(doc); });
    return 2;
}
