/*
 * Delivers a card's message text to the sink, with standard error as the fallback when none is
 * set.
 */
#include "shared/instruments/CardTransport.h"

#include <cstdio>

namespace lab {

void CardTransport::Show(const std::string& text) const {
    if (messages)
        messages(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace lab
