/*
 * Sends message text to the one process-wide sink, or to standard error while that sink is empty;
 * swapping sinks returns the old one for restoring.
 */
#include "shared/instruments/InstrumentMessages.h"

#include <cstdio>

namespace lab {
namespace {
InstrumentMessageSink g_sink;
}  // namespace

void ShowInstrumentMessage(const std::string& text) {
    if (g_sink)
        g_sink(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

InstrumentMessageSink SetInstrumentMessageSink(InstrumentMessageSink sink) {
    InstrumentMessageSink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

}  // namespace lab
