#pragma once

// Texts composed by the layers without Qt that the windows show (a system's reason, the advice
// under a connection error), in the interface's language: the window layer installs its
// catalogue's lookup once at start; until then, and in batch runs, the French text is kept.
// lupdate reads TranslateText(context, text) as Qt's translate(), so each text is a catalogue
// entry; numbered places %1, %2 are filled with Fill().
//
//     Fill(TranslateText("lab::SystemReason", "erreur système n° %1"), {std::to_string(err)})

#include <initializer_list>
#include <string>

namespace lab {

using TextLookup = std::string (*)(const char* context, const char* text);

// Process-wide (see shared/ui/shell/ProcessWideState.h); nullptr keeps the French texts.
void SetTextLookup(TextLookup lookup);
std::string TranslateText(const char* context, const char* text);
// text with %1, %2... replaced by args in order.
std::string Fill(std::string text, std::initializer_list<std::string> args);

}  // namespace lab
