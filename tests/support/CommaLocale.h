#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace labtest {

// The process-wide numeric locale switched to one with a decimal comma, as a French desktop
// session gives the programs; restored at the end. Skips when no such locale is installed.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = setlocale(LC_NUMERIC, nullptr);
        for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8"})
            if (setlocale(LC_NUMERIC, name) && *localeconv()->decimal_point == ',') return;
        setlocale(LC_NUMERIC, m_previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/bootstrap adds one)";
    }
    void TearDown() override { setlocale(LC_NUMERIC, m_previous.c_str()); }

private:
    std::string m_previous;
};

}  // namespace labtest
