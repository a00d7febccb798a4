#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "shared/core/Clock.h"
#include "shared/instruments/CardTransport.h"
#include "shared/instruments/InstrumentMessages.h"
#include "shared/instruments/sim/SimC832Card.h"
#include "shared/instruments/sim/SimEurosmartCard.h"
#include "shared/instruments/sim/SimPortBus.h"

namespace labtest {

// The simulated A/D card on the simulated bus, with the transport that hands it to card objects,
// a manual clock and the instrument messages collected (the cards' and the serial link's).
// Channel voltages come from `volts`.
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
    lab::CardTransport transport{lab::PortAccess{lab::BusKind::Sim, &bus, nullptr, nullptr},
                                 [this](const std::string& text) { messages.push_back(text); }};
    // A transport without a card bus or a DriverX driver: every card is unconnected.
    lab::CardTransport NoDriver() const {
        return {lab::PortAccess{lab::BusKind::Device, nullptr, nullptr, nullptr},
                transport.messages};
    }
    std::function<double(int)> volts = [](int) { return 0.0; };

    SimCardBench() {
        card.source = [this](int channel) { return volts(channel); };
    }
    // The voltage a code of the unipolar range stands for.
    static double CodeVolts(int code) { return code * 0.002500610500610501; }
};

}  // namespace labtest
