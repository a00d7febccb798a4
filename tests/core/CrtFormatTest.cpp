/*
 * Checks that CrtFormat writes exponents with at least three digits, otherwise formats as printf
 * does, and together with CrtStrtod keeps the decimal point whatever the locale.
 */
#include "shared/core/CrtFormat.h"

#include <gtest/gtest.h>

#include "tests/support/CommaLocale.h"

namespace {

TEST(CrtFormat, ExponentHasThreeDigitsAndWidthCoversIt) {
    // Padding is worked out after the exponent is widened: "1.50e+000" has 9 characters, so width
    // 10 adds one space, not the two that "1.50e+00" would get.
    EXPECT_EQ(lab::CrtFormat("%10.2e", 1.5), " 1.50e+000");
    EXPECT_EQ(lab::CrtFormat("%10.2e", -0.0123), "-1.23e-002");
    // The result has 6 characters; a width of 5 is a minimum and cuts nothing.
    EXPECT_EQ(lab::CrtFormat("%5.0e", 10.0), "1e+001");
    EXPECT_EQ(lab::CrtFormat("%11.3e", 0.0), " 0.000e+000");
    EXPECT_EQ(lab::CrtFormat("%9.3e", 2.5e-3), "2.500e-003");
    EXPECT_EQ(lab::CrtFormat("%-+1.3e", 0.5), "+5.000e-001");
    EXPECT_EQ(lab::CrtFormat("%12.3e|", -1e100), " -1.000e+100|");
    EXPECT_EQ(lab::CrtFormat("%-12.2e|", 3.0), "3.00e+000   |");
    EXPECT_EQ(lab::CrtFormat("%010.2e", 1.5), "01.50e+000");
    EXPECT_EQ(lab::CrtFormat("%g", 1e10), "1e+010");
}

TEST(CrtFormat, OtherConversionsFollowPrintf) {
    EXPECT_EQ(lab::CrtFormat("%d", -42), "-42");
    EXPECT_EQ(lab::CrtFormat("[%d] %s, %s", 1, "X:1.000", "Y:2.000"), "[1] X:1.000, Y:2.000");
    EXPECT_EQ(lab::CrtFormat("%1.3f", 0.0004), "0.000");
    EXPECT_EQ(lab::CrtFormat("%6.2f\t", 1.5), "  1.50\t");
    EXPECT_EQ(lab::CrtFormat("%c%u", 'a', 7u), "a7");
    EXPECT_EQ(lab::CrtFormat("100%%"), "100%");
    EXPECT_EQ(lab::CrtFormat("%1.2f", 224.514), "224.51");
}

using labtest::CommaLocale;

TEST_F(CommaLocale, FormattingAndReadingKeepThePoint) {
    EXPECT_EQ(lab::CrtFormat("%6.2f", 12.5), " 12.50");
    EXPECT_EQ(lab::CrtFormat("%10.2e", 1.5), " 1.50e+000");
    EXPECT_EQ(lab::CrtFormat("Echx:%7.2e / X:%1.3f", 1.9, -0.25), "Echx:1.90e+000 / X:-0.250");
    char* end = nullptr;
    const char text[] = "0.0563";
    EXPECT_DOUBLE_EQ(lab::CrtStrtod(text, &end), 0.0563);
    // All six characters must be consumed. A parser expecting a decimal comma would stop at the
    // point, after "0".
    EXPECT_EQ(end, text + 6);
}

}  // namespace
