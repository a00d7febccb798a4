/*
 * Formats the meter's line settings, the two counters and the power as two lines of text.
 */
#include "shared/ui/dialogs/LabmasterTexts.h"

#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"

namespace lab {

std::string LabmasterResultText(LabmasterTextStyle style, int port, int model, int queryCount,
                                int attempts, float milliwatts) {
    const char* baud = model == 0 ? "1200" : "2400";
    const char* handshake = style == LabmasterTextStyle::Pattern ? ",RTS/CTS" : "";
    const std::string line = CrtFormat("COM%d:%s,8,'N',1%s\t(%d)(%d)\nP(mW): ", port + 1, baud,
                                       handshake, queryCount, attempts);
    // An exact comparison: NO_VALUE must arrive as it is, not scaled to milliwatts as a real
    // reading is.
    if (milliwatts == NO_VALUE) return line + "____.___";
    return line + CrtFormat("%1.3e", static_cast<double>(milliwatts));
}

}  // namespace lab
