#include "shared/ui/shell/InstrumentServices.h"

#include <QCoreApplication>
#include <QSettings>
#include <cstdio>

#include "shared/instruments/InstrumentMessages.h"
#include "shared/instruments/InstrumentSetup.h"
#include "shared/ui/dialogs/CConRsDlg.h"
#include "shared/ui/framework/Prompt.h"

namespace lab {

InstrumentMessageSink QtInstrumentMessages() {
    return [](const std::string& text) {
        MessageBox(QString::fromStdString(text), Buttons::Ok, Icon::Warning);
    };
}

void InstallQtInstrumentServices() {
    // The serial link is built from its model and port alone, so its one message box ("Erreur
    // fonction BuildCommDCB") still goes through the process's sink.
    SetInstrumentMessageSink(QtInstrumentMessages());
    SetSerialWindowFactory([] { return std::make_unique<CConRsDlg>(); });
}

bool StartInstruments(const QStringList& args, SimEnvironment::Bench bench, CardTransport& cards) {
    std::vector<std::string> arguments;
    for (const QString& arg : args) arguments.push_back(arg.toStdString());
    InstrumentChoice choice;
    std::string error;
    if (!ParseInstrumentArguments(arguments, choice, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    QSettings settings;
    InstrumentSettings values;
    values.bus = settings.value("instruments/bus").toString().toStdString();
    values.registryPath = settings.value("instruments/registry").toString().toStdString();
    values.com1Path = settings.value("instruments/com1").toString().toStdString();
    values.com2Path = settings.value("instruments/com2").toString().toStdString();
    const InstrumentSetupResult result = SetupInstruments(choice, values, bench);
    if (result.kind == BusKind::Direct && !result.directAccess)
        std::fprintf(stderr,
                     "Accès direct aux ports refusé (ioperm) : droits root ou CAP_SYS_RAWIO "
                     "nécessaires.\n");
    InstallQtInstrumentServices();
    cards.ports = result.ports;
    cards.messages = QtInstrumentMessages();
    // The simulated meter's thread ends with the application, before static objects go.
    qAddPostRoutine(ShutdownInstruments);
    return true;
}

}  // namespace lab
