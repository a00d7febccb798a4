#include "shared/fit/MeasureText.h"

#include "shared/core/CrtFormat.h"

namespace lab {

namespace {

// The format comes from this library's own constant tables, never from data.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Number(const char* format, double value) {
    return CrtFormat(format, value);
}
#pragma GCC diagnostic pop

}  // namespace

std::string MeasureText(const Measure& m, const char* format, const char* unit) {
    if (!m.Ok()) return OutcomeText(m.outcome);
    std::string text = Number(format, m.value);
    if (!IsNoValue(m.error)) text += " ± " + Number(format, m.error);
    if (unit[0] != '\0') text += std::string(" ") + unit;
    return text;
}

std::string MeasureCell(const Measure& m, const char* format) {
    return m.Ok() ? Number(format, m.value) : OutcomeText(m.outcome);
}

std::string ErrorCell(const Measure& m, const char* format) {
    return m.Ok() && !IsNoValue(m.error) ? Number(format, m.error) : std::string();
}

}  // namespace lab
