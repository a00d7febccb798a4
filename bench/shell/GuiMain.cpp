/*
 * Starts the window program, from its arguments and instruments to the event loop. It returns 2
 * when an argument or the instruments are refused, 1 when the shell does not initialise, and
 * otherwise the loop's own status.
 */
#include <QApplication>

#include <cstdio>

#include "bench/batch/BatchVerbs.h"
#include "bench/shell/AcquisitionCommands.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "shared/launch/CommandLine.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/InterfaceLanguage.h"
#include "shared/ui/shell/GuiArguments.h"
#include "shared/ui/shell/InstrumentServices.h"
#include "shared/ui/shell/RecoveryOffer.h"

namespace vex {

int RunGui(QApplication& app) {
    QApplication::setOrganizationName(QStringLiteral("Vexlab"));
    QApplication::setApplicationName(QStringLiteral("vex"));
    const lab::GuiArguments args = lab::ParseGuiArguments(lab::ProgramArguments());
    // Comes before the refusal text and the shell's menus, so that what is translated from here on
    // uses the chosen language.
    lab::InstallInterfaceLanguage(lab::ChooseLanguage(args.language));
    if (!args.unknown.isEmpty()) {
        std::fputs(lab::RefusalText(lab::PathBytes(args.unknown), "vex").c_str(), stderr);
        return 2;
    }
    CShellApp shell;
    if (!lab::StartInstruments(args.options, lab::SimEnvironment::Bench::Laser,
                               shell.m_instruments))
        return 2;
    if (!shell.InitInstance(args.files)) return 1;
    lab::OfferRecovery(*shell.MainFrame());
    int status = 0;
    {
        // The inner block ends the panel's life as soon as the loop returns, while the shell whose
        // instruments and frame it was given still exists.
        const auto simulatedBench = ShowSimulatedBenchPanel(
            args.options, shell.m_instruments.Simulated(), shell.MainFrame());
        status = app.exec();
    }
    return status;
}

}  // namespace vex
