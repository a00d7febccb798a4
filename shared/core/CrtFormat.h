#pragma once

#include <locale.h>

#include <string>

namespace lab {

// printf-compatible formatting with the run-time conventions the programs' texts rely on: the
// exponent of %e, %E, %g and %G has at least three digits ("1.50e+000"), and width and flags
// apply to the whole field including that extra digit.
// Numbers always use the point as decimal separator, whatever LC_NUMERIC the process was given
// (the toolkit adopts the user's locale at start-up).
std::string CrtFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// strtod in the "C" locale: the reading counterpart of CrtFormat for texts the programs write
// or the user types.
double CrtStrtod(const char* text, char** end);

// Makes the "C" locale the calling thread's locale while it lives, for libraries that print
// numbers through the C run-time.
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

}  // namespace lab
