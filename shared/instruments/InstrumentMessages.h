#pragma once

#include <functional>
#include <string>

namespace lab {

// The modal message boxes the instrument classes show ("Erreur de connexion à DriverX !...").
// The windowed programs install a sink that shows the box through their prompt service; the
// default writes the text to standard error.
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
