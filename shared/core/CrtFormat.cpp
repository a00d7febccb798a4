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
        const std::size_t at = (s[0] == '-' || s[0] == '+' || s[0] == ' ') ? 1 : 0;
        s.insert(at, fill, '0');
    } else {
        s.insert(0, fill, ' ');
    }
}

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

template <typename T>
std::string Snprintf(const std::string& directive, T value) {
    const CLocaleScope scope;
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, directive.c_str(), value);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof buf)
        return std::string(buf, static_cast<std::size_t>(n));
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), directive.c_str(), value);
    big.resize(static_cast<std::size_t>(n));
    return big;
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
        std::string flags;
        while (*p && std::strchr("-+ #0", *p)) flags += *p++;
        int width = -1;
        if (*p == '*') {
            width = va_arg(args, int);
            if (width < 0) {
                flags += '-';
                width = -width;
            }
            ++p;
        } else if (*p >= '0' && *p <= '9') {
            width = 0;
            while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
        }
        int precision = -1;
        if (*p == '.') {
            ++p;
            precision = 0;
            if (*p == '*') {
                precision = va_arg(args, int);
                ++p;
            } else {
                while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
            }
        }
        std::string length;
        while (*p && std::strchr("hlLqjzt", *p)) length += *p++;
        const char conv = *p;
        if (!conv) {
            out.append(start);
            break;
        }
        ++p;
        // Built by appending: GCC 12 at -O3 misreads operator+ on short literals as an
        // overlapping copy (-Wrestrict).
        std::string directive(1, '%');
        directive += flags;
        const bool exponentForm = std::strchr("eEgG", conv) != nullptr;
        if (width >= 0 && !exponentForm) directive += std::to_string(width);
        if (precision >= 0) {
            directive += '.';
            directive += std::to_string(precision);
        }
        std::string piece;
        switch (conv) {
            case 'd':
            case 'i':
                if (length == "ll" || length == "q" || length == "j")
                    piece = Snprintf(directive + "lld", va_arg(args, long long));
                else if (length == "l" || length == "z" || length == "t")
                    piece = Snprintf(directive + "ld", va_arg(args, long));
                else
                    piece = Snprintf(directive + length + conv, va_arg(args, int));
                break;
            case 'u':
            case 'x':
            case 'X':
            case 'o':
                if (length == "ll" || length == "q" || length == "j")
                    piece = Snprintf(directive + "ll" + conv, va_arg(args, unsigned long long));
                else if (length == "l" || length == "z" || length == "t")
                    piece = Snprintf(directive + "l" + conv, va_arg(args, unsigned long));
                else
                    piece = Snprintf(directive + length + conv, va_arg(args, unsigned int));
                break;
            case 'c':
                piece = Snprintf(directive + "c", va_arg(args, int));
                break;
            case 's': {
                const char* s = va_arg(args, const char*);
                piece = Snprintf(directive + "s", s ? s : "(null)");
                break;
            }
            case 'p':
                piece = Snprintf(directive + "p", va_arg(args, void*));
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                if (length == "L")
                    piece = Snprintf(directive + "L" + conv, va_arg(args, long double));
                else
                    piece = Snprintf(directive + conv, va_arg(args, double));
                break;
            default:
                piece.assign(start, p);
                break;
        }
        if (exponentForm) {
            WidenExponent(piece);
            Pad(piece, width, flags.find('-') != std::string::npos,
                flags.find('0') != std::string::npos);
        }
        out += piece;
    }
    va_end(args);
    return out;
}

CLocaleScope::CLocaleScope() : m_previous(uselocale(CLocale())) {}

CLocaleScope::~CLocaleScope() {
    uselocale(m_previous);
}

double CrtStrtod(const char* text, char** end) {
    return strtod_l(text, end, CLocale());
}

}  // namespace lab
