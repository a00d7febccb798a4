#pragma once

#include <ctime>
#include <string>

namespace lab {

// strftime with French day and month names, independent of the machine's installed locales.
// Supports %A %a %B %b %d %m %Y %y %H %M %S %j %%; other conversions are copied as they stand.
std::string FrenchStrftime(const char* format, const std::tm& time);

// "%A, %d %B %Y - %H:%M:%S" of the given local time, e.g. "vendredi, 18 décembre 2026 - 08:46:46".
std::string FrenchDateText(std::time_t when);

// Elapsed time as "%H:%M:%S" (hours may exceed 23).
std::string ElapsedText(long long seconds);

}  // namespace lab
