#pragma once

#include <QStringList>

#include "shared/instruments/InstrumentSet.h"

namespace lab {

// The card objects' message boxes, shown through the prompt service.
InstrumentMessageSink QtInstrumentMessages();

// Shows the serial link's and the cards' messages through the prompt service and gives every
// power-meter link of set its "Connexion au port série" window.
void InstallQtInstrumentServices(InstrumentSet& set);

// Start-up of the instruments for a windowed program: reads --simulate and --bus from the
// arguments and the bus, registry store and serial-port paths from the program settings
// (keys "instruments/bus", "instruments/registry", "instruments/com1", "instruments/com2"),
// starts set with them and installs the Qt services above. False, with a message on standard
// error, when the arguments name an unknown bus.
bool StartInstruments(const QStringList& args, SimEnvironment::Bench bench, InstrumentSet& set);

}  // namespace lab
