#pragma once

#include <poll.h>

#include "shared/instruments/CLabmasterLink.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/SerialMonitor.h"
#include "shared/instruments/SerialPort.h"
#include "shared/instruments/sim/SimPowerMeter.h"
#include "tests/support/SimCardBench.h"

namespace labtest {

// The simulated card and a simulated power meter on a pseudo-terminal that stands for both
// COM1 and COM2 of `instruments`; the meter answers `watts` and is served by hand.
struct SimMeterBench : SimCardBench {
    double watts = 0.01;
    lab::SimPowerMeter meter{[this] { return watts; }};
    lab::InstrumentSet instruments;

    SimMeterBench() {
        opened = meter.Open();
        Equip(instruments);
    }
    // Gives set the cards' transport (this bench's unless told) and the meter as COM1 and COM2.
    void Equip(lab::InstrumentSet& set) const { Equip(set, transport); }
    void Equip(lab::InstrumentSet& set, const lab::CardTransport& cards) const {
        set.UseCards(cards);
        for (int port = 0; port < 2; ++port) set.SetComPortPath(port, meter.DevicePath());
    }

    // Lets the meter answer the query it was sent, then moves the answer into the link's
    // buffer through the serial window's tick. The terminal hands bytes over asynchronously, so
    // each side waits for them to be readable; a silent meter costs no wait.
    void Deliver(lab::CLabmasterLink& link) {
        meter.WaitForInput(2000);
        const int replies = meter.Service(clock.NowMs());
        lab::SerialMonitor& monitor = link.Window().Monitor();
        pollfd fd{monitor.Port().Descriptor(), POLLIN, 0};
        if (replies > 0 && fd.fd >= 0) ::poll(&fd, 1, 2000);
        monitor.OnTimer(lab::SerialMonitor::TIMER_ID);
    }

    bool opened = false;
};

}  // namespace labtest
