/*
 * Formats dates and durations from built-in French tables, so the process locale plays no part.
 * One pass over the format string copies plain characters and replaces each known conversion with
 * a field of the given tm; the full date text is that same pass run on the local time with a fixed
 * format.
 */
#include "shared/core/FrenchDate.h"

#include <cstdio>

namespace lab {
namespace {

// Sunday comes first because tm_wday counts from 0 for Sunday; the short names keep the same
// order.
constexpr const char* DAYS[7] = {"dimanche", "lundi",    "mardi", "mercredi",
                                 "jeudi",    "vendredi", "samedi"};
constexpr const char* DAYS_SHORT[7] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
constexpr const char* MONTHS[12] = {"janvier",   "février", "mars",     "avril",
                                    "mai",       "juin",    "juillet",  "août",
                                    "septembre", "octobre", "novembre", "décembre"};
constexpr const char* MONTHS_SHORT[12] = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                          "juil.", "août",  "sept.", "oct.", "nov.", "déc."};

// Pads to at least two digits and cuts nothing: 7 gives "07", 123 gives "123".
std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Keeps a tm field that is out of range from indexing past a name table: a tm_wday of 9 reads as
// 6, "samedi".
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

}  // namespace

std::string FrenchStrftime(const char* format, const std::tm& t) {
    std::string out;
    for (const char* p = format; *p; ++p) {
        // A lone % at the end of the format has no letter after it and is copied as it stands;
        // going on would step past the terminator.
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        ++p;
        char buf[32];
        switch (*p) {
            case 'A':
                out += DAYS[Clamp(t.tm_wday, 0, 6)];
                break;
            case 'a':
                out += DAYS_SHORT[Clamp(t.tm_wday, 0, 6)];
                break;
            case 'B':
                out += MONTHS[Clamp(t.tm_mon, 0, 11)];
                break;
            case 'b':
                out += MONTHS_SHORT[Clamp(t.tm_mon, 0, 11)];
                break;
            case 'd':
                out += TwoDigits(t.tm_mday);
                break;
            case 'm':
                out += TwoDigits(t.tm_mon + 1);
                break;
            case 'y':
                // tm_year counts from 1900: 126 is 2026 and gives "26".
                out += TwoDigits((t.tm_year + 1900) % 100);
                break;
            case 'Y':
                std::snprintf(buf, sizeof buf, "%d", t.tm_year + 1900);
                out += buf;
                break;
            case 'H':
                out += TwoDigits(t.tm_hour);
                break;
            case 'M':
                out += TwoDigits(t.tm_min);
                break;
            case 'S':
                out += TwoDigits(t.tm_sec);
                break;
            case 'j':
                // tm_yday starts at 0, so 1 January gives "001".
                std::snprintf(buf, sizeof buf, "%03d", t.tm_yday + 1);
                out += buf;
                break;
            case '%':
                out += '%';
                break;
            default:
                out += '%';
                out += *p;
                break;
        }
    }
    return out;
}

std::string FrenchDateText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return FrenchStrftime("%A, %d %B %Y - %H:%M:%S", local);
}

std::string ElapsedText(long long seconds) {
    // A negative duration, as when the clock was set back, shows as 00:00:00.
    if (seconds < 0) seconds = 0;
    char buf[48];
    // Hours are not wrapped at 24: 90061 seconds give "25:01:01".
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60,
                  seconds % 60);
    return buf;
}

}  // namespace lab
