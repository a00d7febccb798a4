#pragma once

#include <functional>
#include <string>

namespace lab {

// Where instrument message boxes go. Card objects are handed their sink with their transport;
// the serial monitor, which knows nothing of its owner, shows its one box ("Erreur fonction
// BuildCommDCB") through the process's sink below (see shared/ui/shell/ProcessWideState.h). The
// windowed programs install a sink that shows the box through their prompt service; the default
// writes to standard error.
using InstrumentMessageSink = std::function<void(const std::string& text)>;

void ShowInstrumentMessage(const std::string& text);
// Returns the previous sink; an empty sink restores the default.
InstrumentMessageSink SetInstrumentMessageSink(InstrumentMessageSink sink);

// Installs a sink for the lifetime of the object (tests).
class ScopedInstrumentMessages {
public:
    explicit ScopedInstrumentMessages(InstrumentMessageSink sink)
        : m_previous(SetInstrumentMessageSink(std::move(sink))) {}
    ~ScopedInstrumentMessages() { SetInstrumentMessageSink(std::move(m_previous)); }
    ScopedInstrumentMessages(const ScopedInstrumentMessages&) = delete;
    ScopedInstrumentMessages& operator=(const ScopedInstrumentMessages&) = delete;

private:
    InstrumentMessageSink m_previous;
};

}  // namespace lab
