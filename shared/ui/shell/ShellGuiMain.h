#pragma once

// The windowed run both programs share, from their window module:
//
//     return lab::RunShellGui<CShellApp>(app, "vex", lab::SimEnvironment::Bench::Laser,
//                                        &ShowSimulatedBenchPanel);
//
// An unknown option is refused on standard error (2); so is an unknown instrument bus. A shell
// that cannot start gives 1. Otherwise the files named are opened, recovery copies offered, the
// simulated bench's panel shown with --simulate, and the event loop's status returned.

#include <QApplication>

#include <cstdio>

#include "shared/launch/CommandLine.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/InterfaceLanguage.h"
#include "shared/ui/shell/GuiArguments.h"
#include "shared/ui/shell/InstrumentServices.h"
#include "shared/ui/shell/RecoveryOffer.h"

namespace lab {

template <class Shell, class ShowPanel>
int RunShellGui(QApplication& app, const char* program, SimEnvironment::Bench bench,
                ShowPanel showSimulatedBenchPanel) {
    QApplication::setOrganizationName(QStringLiteral("Vexlab"));
    QApplication::setApplicationName(QString::fromUtf8(program));
    const GuiArguments args = ParseGuiArguments(ProgramArguments());
    InstallInterfaceLanguage(ChooseLanguage(args.language));
    if (!args.unknown.isEmpty()) {
        std::fputs(RefusalText(PathBytes(args.unknown), program).c_str(), stderr);
        return 2;
    }
    Shell shell;
    if (!StartInstruments(args.options, bench, shell.m_instruments)) return 2;
    if (!shell.InitInstance(args.files)) return 1;
    OfferRecovery(*shell.MainFrame());
    // Closed before the shell, once the event loop has ended.
    const auto simulatedBench =
        showSimulatedBenchPanel(args.options, shell.m_instruments.Simulated(), shell.MainFrame());
    return app.exec();
}

}  // namespace lab
