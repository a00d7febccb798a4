/*
 * Renders a computed measure as a number and a refused one as its reason, for both results blocks
 * and tab-separated rows.
 */
#include "shared/fit/MeasureText.h"

#include "shared/core/CrtFormat.h"

namespace lab {

std::string MeasureText(const Measure& m, const char* format, const char* unit) {
    if (!m.Ok()) return OutcomeText(m.outcome);
    std::string text = CrtFormat(format, m.value);
    if (!IsNoValue(m.error)) {
        text += " ± ";
        text += CrtFormat(format, m.error);
    }
    if (unit[0] != '\0') {
        text += ' ';
        text += unit;
    }
    return text;
}

std::string MeasureCell(const Measure& m, const char* format) {
    return m.Ok() ? CrtFormat(format, m.value) : OutcomeText(m.outcome);
}

std::string ErrorCell(const Measure& m, const char* format) {
    return m.Ok() && !IsNoValue(m.error) ? CrtFormat(format, m.error) : std::string();
}

std::string ResultLine(const std::string& label, const std::string& value) {
    std::string line = "  ";
    line += label;
    line += " : ";
    line += value;
    line += '\n';
    return line;
}

// The tab comes first, so a row's opening cell has to be written directly, or the row would start
// with an empty column.
void AddCell(std::string& row, const std::string& cell) {
    row += '\t';
    row += cell;
}

}  // namespace lab
