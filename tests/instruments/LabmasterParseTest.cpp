#include <gtest/gtest.h>

#include <string>

#include "shared/core/NoValue.h"
#include "shared/instruments/LabmasterProtocol.h"

namespace {

TEST(LabmasterParse, ReadsTheWholeNumberAtTheLastUsablePoint) {
    struct Case {
        std::string buffer;
        float watts;
    };
    const Case cases[] = {
        {"+1.234E-3\r\n", 0.001234f},
        {"+1.234E-03\r\n", 0.001234f},  // all the exponent's digits
        {"12.5E-3\r\n", 0.0125f},       // every digit before the point
        {"-3.25e-4\r\n", -0.000325f},
        {"0.0123\r\n", 0.0123f},
        {"pw 2.5E+1 W\r\n", 25.0f},
        {"7.\r\n\r\n", 7.0f},
        {"x.5\r\n\r\n", 0.5f},
        {"1.0E\r\n\r\n", 1.0f},  // no exponent digits: no exponent
        {"+1.234E-03\r\n+5.000E-03\r\n", 0.005f},
        {"+1.234E-03\r\n+5.0", 0.001234f},  // last point within the last four characters
        {"9.9\r\n+5.00", 9.9f},
        {"1.5E99\r\n", lab::NO_VALUE},  // beyond a float: not a reading
        // An overrange reply after a good one: the earlier reading does not stand for it.
        {"+1.000E-02\r\n+9.999E+99\r\n", lab::NO_VALUE},
        {"+1.000E-02\r\n-9.999E+99\r\n", lab::NO_VALUE},
        {"+1.000E-02\r\n+3.5E+38\r\n", lab::NO_VALUE},
        {"no reading\r\n", lab::NO_VALUE},
        {"", lab::NO_VALUE},
        {".1234\r\n", lab::NO_VALUE},  // a point at the first position is not read
        {"--.--E\r\n", lab::NO_VALUE},
        {"1.2", lab::NO_VALUE},
    };
    for (const Case& c : cases) {
        const std::string shown = c.buffer;
        EXPECT_FLOAT_EQ(lab::ParseLabmasterReading(c.buffer), c.watts) << shown;
    }
}

TEST(LabmasterParse, QueriesAndSpeedsPerModel) {
    EXPECT_STREQ(lab::LabmasterQuery(0), "r");
    EXPECT_STREQ(lab::LabmasterQuery(1), "pw? a\n");
    EXPECT_EQ(lab::LabmasterBaud(0), 1200);
    EXPECT_EQ(lab::LabmasterBaud(1), 2400);
}

}  // namespace
