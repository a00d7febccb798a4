#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace labtest {

inline constexpr const char* NO_COMMA_LOCALE =
    "no locale with a decimal comma is installed (scripts/bootstrap adds one)";

// Switches the process-wide numeric locale to one with a decimal comma, as a French desktop
// session gives the programs, and puts the previous one back on Restore or at the end of scope.
class ScopedCommaLocale {
public:
    ScopedCommaLocale() = default;
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;
    ~ScopedCommaLocale() { Restore(); }

    // False, with the locale unchanged, when no such locale is installed.
    bool Switch() {
        m_previous = setlocale(LC_NUMERIC, nullptr);
        m_switched = true;
        for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8"})
            if (setlocale(LC_NUMERIC, name) && *localeconv()->decimal_point == ',') return true;
        Restore();
        return false;
    }
    void Restore() {
        if (m_switched) setlocale(LC_NUMERIC, m_previous.c_str());
        m_switched = false;
    }

private:
    std::string m_previous;
    bool m_switched = false;
};

// A test fixture running each test under a comma locale; skips when none is installed.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_locale.Switch()) GTEST_SKIP() << NO_COMMA_LOCALE;
    }
    void TearDown() override { m_locale.Restore(); }

private:
    ScopedCommaLocale m_locale;
};

}  // namespace labtest
