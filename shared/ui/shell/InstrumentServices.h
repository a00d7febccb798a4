#pragma once

#include <QStringList>

#include "shared/instruments/CardTransport.h"
#include "shared/instruments/sim/SimEnvironment.h"

namespace lab {

// The card objects' message boxes, shown through the prompt service.
InstrumentMessageSink QtInstrumentMessages();

// Shows the serial link's messages through the prompt service and gives every power-meter link
// its "Connexion au port série" window.
void InstallQtInstrumentServices();

// Start-up of the instruments for a windowed program: reads --simulate and --bus from the
// arguments and the bus, registry store and serial-port paths from the program settings
// (keys "instruments/bus", "instruments/registry", "instruments/com1", "instruments/com2"),
// sets them up with the Qt services above, and fills cards with what the program's card objects
// are to be given. False, with a message on standard error, when the arguments name an unknown
// bus.
bool StartInstruments(const QStringList& args, SimEnvironment::Bench bench, CardTransport& cards);

}  // namespace lab
