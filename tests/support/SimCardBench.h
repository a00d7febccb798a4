#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "shared/core/Clock.h"
#include "shared/instruments/InstrumentMessages.h"
#include "shared/instruments/PortBus.h"
#include "shared/instruments/sim/SimC832Card.h"
#include "shared/instruments/sim/SimEurosmartCard.h"
#include "shared/instruments/sim/SimPortBus.h"

namespace labtest {

// The simulated A/D card on the simulated bus, installed as the process's port access, with a
// manual clock and the instrument messages collected. Channel voltages come from `volts`.
struct SimCardBench {
    lab::ManualClock clock;
    lab::ScopedClock clockScope{clock};
    std::vector<std::string> messages;
    lab::ScopedInstrumentMessages messageScope{
        [this](const std::string& text) { messages.push_back(text); }};
    std::mutex lock;
    lab::SimEurosmartCard card;
    lab::SimC832Card stage;
    lab::SimPortBus bus{card, stage, lock};
    lab::ScopedPortAccess access{lab::PortAccess{lab::BusKind::Sim, &bus, nullptr, nullptr}};
    std::function<double(int)> volts = [](int) { return 0.0; };

    SimCardBench() {
        card.source = [this](int channel) { return volts(channel); };
    }
    // The voltage a code of the unipolar range stands for.
    static double CodeVolts(int code) { return code * 0.002500610500610501; }
};

}  // namespace labtest
