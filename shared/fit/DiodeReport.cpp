/*
 * Writes the diode results as a readable block and as a tab-separated table. Both DiodeResultsText
 * overloads go through ResultsText, which prints every threshold for a null pointer or just the
 * one pointed to. The block's labels pass through TranslateText, whereas the table's header is a
 * fixed string whose column order the row code must follow. Both outputs share the number formats,
 * so a value has the same decimals in each.
 */
#include "shared/fit/DiodeReport.h"

#include "shared/core/CrtFormat.h"
#include "shared/core/TranslateText.h"
#include "shared/fit/MeasureText.h"
#include "shared/fit/SavitzkyGolay.h"

namespace lab {

namespace {

constexpr const char* CURRENT_FORMAT = "%.2f";
constexpr const char* EFFICIENCY_FORMAT = "%.4f";
constexpr const char* RESISTANCE_FORMAT = "%.2f";
constexpr const char* VOLTAGE_FORMAT = "%.3f";
constexpr const char* T0_FORMAT = "%.1f";
constexpr const char* CELSIUS_FORMAT = "%.1f";

// Every threshold, or only the one of *only.
std::string ResultsText(std::span<const DiodeSeriesResult> series, const Measure& t0,
                        const ThresholdMethod* only);

}  // namespace

std::string ThresholdMethodName(ThresholdMethod method) {
    switch (method) {
        case ThresholdMethod::TwoLines:
            return TranslateText("lab::DiodeReport", "intersection des deux droites");
        case ThresholdMethod::SecondDerivative:
            // The translated text is itself the format string, so a translation must keep both %d,
            // window first and order second.
            return CrtFormat(
                TranslateText("lab::DiodeReport",
                              "pic de d²P/dI² (lissage de Savitzky-Golay, %d points, ordre %d)")
                    .c_str(),
                SAVITZKY_GOLAY_WINDOW, SAVITZKY_GOLAY_ORDER);
        case ThresholdMethod::Extrapolation:
            return TranslateText("lab::DiodeReport", "extrapolation de la droite laser à P = 0");
    }
    // Reached only by a value outside the enumeration; the switch has no default.
    return "";
}

std::string DiodeResultsText(std::span<const DiodeSeriesResult> series, const Measure& t0) {
    return ResultsText(series, t0, nullptr);
}

std::string DiodeResultsText(std::span<const DiodeSeriesResult> series, const Measure& t0,
                             ThresholdMethod method) {
    // The address of the by-value parameter is enough, as ResultsText uses it only during the
    // call.
    return ResultsText(series, t0, &method);
}

namespace {

// Declared ahead near the top because the public overloads call it before this definition.
std::string ResultsText(std::span<const DiodeSeriesResult> series, const Measure& t0,
                        const ThresholdMethod* only) {
    std::string text = TranslateText("lab::DiodeReport", "Caractéristiques de la diode\n");
    for (const DiodeSeriesResult& s : series) {
        // Series number first, then point count; a translation has to keep both %d in this order.
        text += CrtFormat(TranslateText("lab::DiodeReport", "Série %d (%d points)\n").c_str(),
                          s.number, s.pointCount);
        if (!IsNoValue(s.celsius))
            text += ResultLine(TranslateText("lab::DiodeReport", "Température"),
                               MeasureText(Measure::Of(s.celsius), CELSIUS_FORMAT, "°C"));
        // A series refused as a whole gives its reason once.
        if (!s.values.slopeEfficiency.Ok()) {
            // ComputeDiodeCharacteristics refuses the slope efficiency only through RefuseAll, so
            // its reason holds for every value of the series and the remaining lines are skipped.
            text += "  ";
            text += OutcomeText(s.values.slopeEfficiency.outcome);
            text += '\n';
            continue;
        }
        for (int m = 0; m < THRESHOLD_METHODS; ++m) {
            // The loop index serves as both array index and enum value, so the ThresholdMethod
            // values must stay 0 to THRESHOLD_METHODS - 1.
            if (only && static_cast<int>(*only) != m) continue;
            std::string label = TranslateText("lab::DiodeReport", "Seuil Ith, ");
            label += ThresholdMethodName(static_cast<ThresholdMethod>(m));
            text += ResultLine(label, MeasureText(s.values.threshold[m], CURRENT_FORMAT, "mA"));
        }
        text += ResultLine(TranslateText("lab::DiodeReport", "Rendement dP/dI au-dessus du seuil"),
                           MeasureText(s.values.slopeEfficiency, EFFICIENCY_FORMAT, "mW/mA"));
        text += ResultLine(
            TranslateText("lab::DiodeReport", "Résistance série dV/dI au-dessus du seuil"),
            MeasureText(s.values.seriesResistance, RESISTANCE_FORMAT, "Ω"));
        text += ResultLine(TranslateText("lab::DiodeReport", "Tension de coude (V à I = 0)"),
                           MeasureText(s.values.turnOnVoltage, VOLTAGE_FORMAT, "V"));
    }
    // T0 comes from all the series together, so it stands once after them; when refused, its line
    // is still printed.
    text += TranslateText("lab::DiodeReport", "Température caractéristique T0 : ");
    text += MeasureText(t0, T0_FORMAT, "K");
    text += '\n';
    return text;
}

}  // namespace

std::string DiodeResultsTsv(std::span<const DiodeSeriesResult> series, const Measure& t0) {
    // Fourteen columns, each needing its counterpart in the row loop below: a column added or
    // moved here must be added or moved there as well.
    std::string text =
        "Série\tPoints\tT (°C)\tIth droites (mA)\tIth d²P/dI² (mA)\tIth extrapolation (mA)"
        "\tdP/dI (mW/mA)\tErreur dP/dI (mW/mA)\tRs (Ω)\tErreur Rs (Ω)\tV coude (V)"
        "\tErreur V coude (V)\tT0 (K)\tErreur T0 (K)\n";
    for (const DiodeSeriesResult& s : series) {
        const DiodeCharacteristics& v = s.values;
        // The tab after the point count is written even when the temperature is missing, which
        // leaves that cell empty and keeps later columns in place.
        text += CrtFormat("%d\t%d\t", s.number, s.pointCount);
        if (!IsNoValue(s.celsius)) text += CrtFormat(CELSIUS_FORMAT, s.celsius);
        // Runs in ThresholdMethod order, which is the order of the three Ith columns in the
        // header: two lines, second derivative, extrapolation.
        for (const Measure& m : v.threshold) AddCell(text, MeasureCell(m, CURRENT_FORMAT));
        AddCell(text, MeasureCell(v.slopeEfficiency, EFFICIENCY_FORMAT));
        // Errors get a column of their own, in the same format as the value, so that a spreadsheet
        // can compute with both.
        AddCell(text, ErrorCell(v.slopeEfficiency, EFFICIENCY_FORMAT));
        AddCell(text, MeasureCell(v.seriesResistance, RESISTANCE_FORMAT));
        AddCell(text, ErrorCell(v.seriesResistance, RESISTANCE_FORMAT));
        AddCell(text, MeasureCell(v.turnOnVoltage, VOLTAGE_FORMAT));
        AddCell(text, ErrorCell(v.turnOnVoltage, VOLTAGE_FORMAT));
        AddCell(text, MeasureCell(t0, T0_FORMAT));
        AddCell(text, ErrorCell(t0, T0_FORMAT));
        text += '\n';
    }
    return text;
}

}  // namespace lab
