#pragma once

#include <QStringList>

#include "shared/instruments/sim/SimEnvironment.h"

namespace lab {

// Shows the instruments' messages through the prompt service and gives every power-meter link
// its "Connexion au port série" window.
void InstallQtInstrumentServices();

// Start-up of the instruments for a windowed program: reads --simulate and --bus from the
// arguments and the bus, registry store and serial-port paths from the program settings
// (keys "instruments/bus", "instruments/registry", "instruments/com1", "instruments/com2"),
// installs them for the whole process and the Qt services above. False, with a message on
// standard error, when the arguments name an unknown bus.
bool StartInstruments(const QStringList& args, SimEnvironment::Bench bench);

}  // namespace lab
