/*
 * Starts the graphical program and runs its event loop. Arguments are parsed first so that the
 * language is set before any window exists, then the instruments start, the main window opens the
 * given files and recovery is offered. An unknown argument or an instrument failure returns 2, a
 * failed window start 1.
 */
#include <QApplication>

#include <cstdio>

#include "pattern/batch/BatchVerbs.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/shell/SimulatedBenchPanel.h"
#include "shared/launch/CommandLine.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/InterfaceLanguage.h"
#include "shared/ui/shell/GuiArguments.h"
#include "shared/ui/shell/InstrumentServices.h"
#include "shared/ui/shell/RecoveryOffer.h"

namespace goniax {

int RunGui(QApplication& app) {
    QApplication::setOrganizationName(QStringLiteral("Vexlab"));
    QApplication::setApplicationName(QStringLiteral("goniax"));
    const lab::GuiArguments args = lab::ParseGuiArguments(lab::ProgramArguments());
    lab::InstallInterfaceLanguage(lab::ChooseLanguage(args.language));
    if (!args.unknown.isEmpty()) {
        std::fputs(lab::RefusalText(lab::PathBytes(args.unknown), "goniax").c_str(), stderr);
        return 2;
    }
    CShellApp shell;
    if (!lab::StartInstruments(args.options, lab::SimEnvironment::Bench::Pattern,
                               shell.m_instruments))
        return 2;
    if (!shell.InitInstance(args.files)) return 1;
    lab::OfferRecovery(*shell.MainFrame());
    // Held in a local so that it lasts through the event loop and is destroyed before shell, whose
    // instruments it was given.
    const auto simulatedBench =
        ShowSimulatedBenchPanel(args.options, shell.m_instruments.Simulated(), shell.MainFrame());
    return app.exec();
}

}  // namespace goniax
