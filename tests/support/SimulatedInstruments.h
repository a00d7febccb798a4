#pragma once

#include <string>

#include "shared/instruments/InstrumentSet.h"
#include "shared/ui/shell/InstrumentServices.h"

namespace labtest {

// Starts set as --simulate does, its registry store in dir, with the serial window and the
// messages as the program has them.
inline lab::InstrumentSetupResult StartSimulatedInstruments(lab::InstrumentSet& set,
                                                            lab::SimEnvironment::Bench bench,
                                                            const std::string& dir) {
    lab::InstrumentChoice choice;
    choice.simulate = true;
    lab::InstrumentSettings settings;
    settings.registryPath = dir + "/driverx.reg";
    const lab::InstrumentSetupResult result = set.Start(choice, settings, bench);
    lab::InstallQtInstrumentServices(set);
    return result;
}

}  // namespace labtest
