/*
 * Checks French date text from a hand-filled std::tm, elapsed seconds as hours, minutes and
 * seconds, and a manual clock that sleeping moves forward.
 */
#include "shared/core/FrenchDate.h"

#include <gtest/gtest.h>

#include "shared/core/Clock.h"

namespace {

TEST(FrenchDate, NamesDoNotDependOnLocale) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0: 126 and 11 give December 2026.
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 18;
    t.tm_wday = 5;
    t.tm_hour = 8;
    t.tm_min = 4;
    t.tm_sec = 9;
    EXPECT_EQ(lab::FrenchStrftime("%A, %d %B %Y - %H:%M:%S", t),
              "vendredi, 18 décembre 2026 - 08:04:09");
    t.tm_mon = 7;
    t.tm_wday = 0;
    EXPECT_EQ(lab::FrenchStrftime("%A %B", t), "dimanche août");
}

TEST(FrenchDate, Elapsed) {
    EXPECT_EQ(lab::ElapsedText(0), "00:00:00");
    EXPECT_EQ(lab::ElapsedText(3725), "01:02:05");
}

TEST(Clock, ManualClockSleepsAdvanceTime) {
    lab::ManualClock manual(1000);
    lab::ScopedClock scope(manual);
    lab::Clock::Current().SleepMs(200);
    EXPECT_EQ(lab::Clock::Current().NowMs(), 1200);
}

}  // namespace
