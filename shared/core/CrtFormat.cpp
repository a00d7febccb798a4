/*
 * Formats text by cutting a printf format into directives, taking their arguments from one shared
 * list and letting snprintf convert each under the C locale. Parsing takes a '*' width or
 * precision before the value itself, so arguments are read in the order printf expects. Exponent
 * forms go a longer way: snprintf gets no width, the exponent is widened, and padding comes last.
 * Number reading uses the same C locale object but leaves the thread's locale alone.
 */
#include "shared/core/CrtFormat.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace lab {
namespace {

// Widens the exponent of an %e/%g result to three digits, as the programs' run-time prints it.
void WidenExponent(std::string& s) {
    const auto e = s.find_first_of("eE");
    if (e == std::string::npos || e + 1 >= s.size()) return;
    std::size_t digits = e + 1;
    if (s[digits] == '+' || s[digits] == '-') ++digits;
    // The text ends with the exponent, as no width was applied yet. For "1.50e+05" digits is 6 and
    // count is 2, so one zero gives "1.50e+005".
    const std::size_t count = s.size() - digits;
    if (count < 3) s.insert(digits, 3 - count, '0');
}

void Pad(std::string& s, int width, bool left, bool zero) {
    if (width <= 0 || static_cast<int>(s.size()) >= width) return;
    const std::size_t fill = static_cast<std::size_t>(width) - s.size();
    if (left) {
        s.append(fill, ' ');
    } else if (zero && s.find_first_of("0123456789") != std::string::npos &&
               s.find_first_of("ni") == std::string::npos) {
        // Zeros go after a sign: "-1.5e+005" padded to 12 becomes "-0001.5e+005".
        const std::size_t at = (s[0] == '-' || s[0] == '+' || s[0] == ' ') ? 1 : 0;
        s.insert(at, fill, '0');
    } else {
        // Infinity and NaN come here even with the 0 flag, because zeros suit only real digits.
        s.insert(0, fill, ' ');
    }
}

locale_t CLocale() {
    // Created on first use and kept for the whole run, so a scope may hold it at any time.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// T must be the type the directive names, after the usual argument promotions, since snprintf
// cannot check it.
template <typename T>
std::string Snprintf(const std::string& directive, T value) {
    const CLocaleScope scope;
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, directive.c_str(), value);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof buf)
        return std::string(buf, static_cast<std::size_t>(n));
    // snprintf returns the full length without the terminator: a result of 600 characters needs
    // 601 bytes in this second pass, then is cut back to 600.
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), directive.c_str(), value);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

// One conversion of a format: everything between its '%' and its conversion letter, with the
// '*' width and precision already taken from the arguments.
struct Directive {
    std::string flags;
    int width = -1;
    // -1 means no precision was given, which differs from 0; a negative '*' precision is dropped
    // the same way.
    int precision = -1;
    std::string length;
    char conv = '\0';

    bool Left() const { return flags.find('-') != std::string::npos; }
    bool Zero() const { return flags.find('0') != std::string::npos; }
    bool ExponentForm() const { return std::strchr("eEgG", conv) != nullptr; }
    // Counting z and t as long relies on those types being as wide as long.
    bool Long() const { return length == "l" || length == "z" || length == "t"; }
    bool LongLong() const { return length == "ll" || length == "q" || length == "j"; }

    // The directive handed to snprintf up to the conversion. The width of an exponent form is
    // applied afterwards, to the widened result.
    std::string Prefix() const {
        // Built by appending: GCC 12 at -O3 misreads operator+ on short literals as an
        // overlapping copy (-Wrestrict).
        std::string prefix(1, '%');
        prefix += flags;
        if (width >= 0 && !ExponentForm()) prefix += std::to_string(width);
        if (precision >= 0) {
            prefix += '.';
            prefix += std::to_string(precision);
        }
        return prefix;
    }
};

int ReadNumber(const char*& p) {
    int n = 0;
    while (*p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
    return n;
}

// Reads the directive after a '%' and leaves p on its conversion letter (or the format's end).
Directive ParseDirective(const char*& p, va_list& args) {
    Directive d;
    while (*p && std::strchr("-+ #0", *p)) d.flags += *p++;
    if (*p == '*') {
        d.width = va_arg(args, int);
        if (d.width < 0) {
            // A negative '*' width asks for left alignment: -8 becomes the '-' flag and width 8.
            d.flags += '-';
            d.width = -d.width;
        }
        ++p;
    } else if (*p >= '0' && *p <= '9') {
        d.width = ReadNumber(p);
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            d.precision = va_arg(args, int);
            ++p;
        } else {
            // A '.' without digits reads as precision 0, as in printf.
            d.precision = ReadNumber(p);
        }
    }
    while (*p && std::strchr("hlLqjzt", *p)) d.length += *p++;
    d.conv = *p;
    return d;
}

std::string FormatSigned(const Directive& d, va_list& args) {
    if (d.LongLong()) return Snprintf(d.Prefix() + "lld", va_arg(args, long long));
    if (d.Long()) return Snprintf(d.Prefix() + "ld", va_arg(args, long));
    // Shorter types arrive promoted to int, so int is fetched and snprintf narrows it by the
    // length letters: 300 under %hhd prints 44.
    return Snprintf(d.Prefix() + d.length + d.conv, va_arg(args, int));
}

std::string FormatUnsigned(const Directive& d, va_list& args) {
    if (d.LongLong()) return Snprintf(d.Prefix() + "ll" + d.conv, va_arg(args, unsigned long long));
    if (d.Long()) return Snprintf(d.Prefix() + "l" + d.conv, va_arg(args, unsigned long));
    return Snprintf(d.Prefix() + d.length + d.conv, va_arg(args, unsigned int));
}

// %e, %E, %g and %G get their three-digit exponent, then the field width.
std::string FormatFloating(const Directive& d, va_list& args) {
    // A float arrives as double, so only L changes the type fetched.
    std::string piece = d.length == "L"
                            ? Snprintf(d.Prefix() + "L" + d.conv, va_arg(args, long double))
                            : Snprintf(d.Prefix() + d.conv, va_arg(args, double));
    if (d.ExponentForm()) {
        WidenExponent(piece);
        // For 1.5 under "%10.2e" the widened "1.50e+000" has 9 characters and gets one space;
        // padding before widening would give 11.
        Pad(piece, d.width, d.Left(), d.Zero());
    }
    return piece;
}

std::string FormatText(const Directive& d, va_list& args) {
    switch (d.conv) {
        case 'c':
            return Snprintf(d.Prefix() + "c", va_arg(args, int));
        case 's': {
            const char* s = va_arg(args, const char*);
            // The substitute text still obeys the directive's width and precision.
            return Snprintf(d.Prefix() + "s", s ? s : "(null)");
        }
        default:
            return Snprintf(d.Prefix() + "p", va_arg(args, void*));
    }
}

// The text of one conversion; an unknown conversion letter is copied as written.
std::string FormatConversion(const Directive& d, const char* start, const char* end,
                             va_list& args) {
    switch (d.conv) {
        case 'd':
        case 'i':
            return FormatSigned(d, args);
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            return FormatUnsigned(d, args);
        case 'c':
        case 's':
        case 'p':
            return FormatText(d, args);
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            return FormatFloating(d, args);
        default:
            // No value is taken from the list here, though a '*' in the directive has already used
            // its argument.
            return std::string(start, end);
    }
}

}  // namespace

std::string CrtFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out;
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        const Directive d = ParseDirective(p, args);
        // The format ended inside a directive, as in "50%": the rest is copied from its '%', and
        // stopping here keeps p from passing the terminator.
        if (!d.conv) {
            out.append(start);
            break;
        }
        ++p;
        out += FormatConversion(d, start, p, args);
    }
    va_end(args);
    return out;
}

// uselocale switches only the calling thread and returns what it had, so nested scopes must end in
// reverse order, on the thread that opened them.
CLocaleScope::CLocaleScope() : m_previous(uselocale(CLocale())) {}

CLocaleScope::~CLocaleScope() {
    uselocale(m_previous);
}

double CrtStrtod(const char* text, char** end) {
    return strtod_l(text, end, CLocale());
}

}  // namespace lab
