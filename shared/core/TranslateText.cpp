#include "shared/core/TranslateText.h"

#include <atomic>

namespace lab {
namespace {

// Set once before the windows start; read from any thread afterwards.
std::atomic<TextLookup> g_lookup{nullptr};

}  // namespace

void SetTextLookup(TextLookup lookup) {
    g_lookup.store(lookup);
}

std::string TranslateText(const char* context, const char* text) {
    const TextLookup lookup = g_lookup.load();
    return lookup ? lookup(context, text) : std::string(text);
}

std::string Fill(std::string text, std::initializer_list<std::string> args) {
    // One pass, so that a %2 inside an argument (a path) stays as it is.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n =
            i + 1 < text.size() && text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9'
                ? static_cast<std::size_t>(text[i + 1] - '1')
                : args.size();
        if (n < args.size()) {
            out += *(args.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace lab
