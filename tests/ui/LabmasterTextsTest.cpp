/*
 * Checks the text of the power meter's result for combinations of style, port and model, with and
 * without a reading.
 */
#include "shared/ui/dialogs/LabmasterTexts.h"

#include <gtest/gtest.h>

#include "shared/core/NoValue.h"

namespace {

using lab::LabmasterTextStyle;

TEST(LabmasterTexts, EachStyleAndModelWordsTheLineSettings) {
    struct Case {
        LabmasterTextStyle style;
        int port, model;
        float mw;
        const char* expected;
    };
    // Port 1 prints as COM2 and model 1 as 2400 baud; the Pattern style adds RTS/CTS. A reading of
    // 12.3 prints as 1.230e+001, with a three-digit exponent, and a missing one as underscores.
    const Case cases[] = {
        {LabmasterTextStyle::Bench, 0, 0, lab::NO_VALUE,
         "COM1:1200,8,'N',1\t(3)(11)\nP(mW): ____.___"},
        {LabmasterTextStyle::Bench, 1, 1, 12.3f, "COM2:2400,8,'N',1\t(3)(11)\nP(mW): 1.230e+001"},
        {LabmasterTextStyle::Pattern, 0, 1, lab::NO_VALUE,
         "COM1:2400,8,'N',1,RTS/CTS\t(3)(11)\nP(mW): ____.___"},
        {LabmasterTextStyle::Pattern, 1, 0, 0.5f,
         "COM2:1200,8,'N',1,RTS/CTS\t(3)(11)\nP(mW): 5.000e-001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::LabmasterResultText(c.style, c.port, c.model, 3, 11, c.mw), c.expected);
}

}  // namespace
