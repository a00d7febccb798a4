#pragma once

#include <string>

#include "shared/core/TranslationMarker.h"

namespace lab {

// The two programs word the meter's line settings differently in the connection dialog: the
// pattern program adds the handshake after the stop bit.
enum class LabmasterTextStyle { Bench, Pattern };

inline constexpr const char* LABMASTER_WELCOME = QT_TRANSLATE_NOOP(
    "lab::LabmasterTexts", "Pour afficher la valeur courante du Labmaster, cliquer sur Lire.");

// Result text of the connection dialog. port and model are 0-based (COM1, Labmaster);
// milliwatts is the accepted reading, or NO_VALUE for the text of a missing reading.
std::string LabmasterResultText(LabmasterTextStyle style, int port, int model, int queryCount,
                                int attempts, float milliwatts);

}  // namespace lab
