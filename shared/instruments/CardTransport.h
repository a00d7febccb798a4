#pragma once

#include <string>

#include "shared/instruments/InstrumentMessages.h"
#include "shared/instruments/PortBus.h"

namespace lab {

// What a card object is given to reach its card: the port access chosen when the program
// started, and where its message boxes go (an empty sink writes them to standard error).
struct CardTransport {
    PortAccess ports;
    InstrumentMessageSink messages = {};

    void Show(const std::string& text) const;
};

}  // namespace lab
