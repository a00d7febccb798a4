/*
 * Connects the instruments to the Qt interface and starts them from the command line and the
 * stored settings. Arguments are parsed first, so a bad one stops the start before the set is
 * touched. The message sinks and the serial window are installed after Start() returns.
 */
#include "shared/ui/shell/InstrumentServices.h"

#include <QSettings>
#include <cstdio>

#include "shared/instruments/InstrumentMessages.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "shared/ui/framework/Prompt.h"

namespace lab {

InstrumentMessageSink QtInstrumentMessages() {
    return [](const std::string& text) {
        MessageBox(QString::fromStdString(text), Buttons::Ok, Icon::Warning);
    };
}

void InstallQtInstrumentServices(InstrumentSet& set) {
    SetInstrumentMessageSink(QtInstrumentMessages());
    set.SetCardMessages(QtInstrumentMessages());
    set.SetSerialWindowFactory([] { return std::make_unique<CConRsDlg>(); });
}

bool StartInstruments(const QStringList& args, SimEnvironment::Bench bench, InstrumentSet& set) {
    std::vector<std::string> arguments;
    for (const QString& arg : args) arguments.push_back(arg.toStdString());
    InstrumentChoice choice;
    std::string error;
    if (!ParseInstrumentArguments(arguments, choice, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    // The default constructor finds its store through the application's organization and name,
    // which must be set beforehand. A key never written gives an empty string.
    QSettings settings;
    InstrumentSettings values;
    values.bus = settings.value("instruments/bus").toString().toStdString();
    values.registryPath = settings.value("instruments/registry").toString().toStdString();
    values.com1Path = settings.value("instruments/com1").toString().toStdString();
    values.com2Path = settings.value("instruments/com2").toString().toStdString();
    const InstrumentSetupResult result = set.Start(choice, values, bench);
    // Refused port access is only reported on standard error; the services are still installed and
    // the function returns true.
    if (result.kind == BusKind::Direct && !result.directAccess)
        std::fprintf(stderr,
                     "Accès direct aux ports refusé (ioperm) : droits root ou CAP_SYS_RAWIO "
                     "nécessaires.\n");
    InstallQtInstrumentServices(set);
    return true;
}

}  // namespace lab
