/*
 * Computes the laser diode characteristics of a document's series and prints them as a report.
 * DiodeSeriesResults analyses the table, SeriesT0 combines the thresholds across temperatures, and
 * CharacteristicsText joins both into the text that the verb outputs.
 */
#include "bench/batch/CharacteristicsVerb.h"

#include <vector>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/fit/CharacteristicTemperature.h"
#include "shared/fit/DiodeReport.h"
#include "shared/launch/DocumentVerb.h"

namespace vex {

std::vector<lab::DiodeSeriesResult> DiodeSeriesResults(const CVexDoc& doc) {
    std::vector<lab::DiodeSeriesResult> series;
    for (int s = 0; s < 3; ++s) {
        // Each series takes three columns, so s = 2 starts at column 6.
        const auto points = lab::SeriesPoints(doc.m_values, TABLE_COLS, doc.m_rowCount, 3 * s);
        if (points.empty()) continue;
        // The number is stored with the result because empty series are skipped: with series 2
        // empty, series 3 is the second entry.
        series.push_back({s + 1, static_cast<int>(points.size()), doc.m_analysis.celsius[s],
                          lab::ComputeDiodeCharacteristics(points)});
    }
    return series;
}

lab::Measure SeriesT0(std::span<const lab::DiodeSeriesResult> series, lab::ThresholdMethod method) {
    std::vector<lab::TemperatureThreshold> pairs;
    for (const lab::DiodeSeriesResult& s : series) {
        const lab::Measure& ith = s.values.threshold[static_cast<int>(method)];
        // A series counts towards T0 only if it has both a temperature and a valid threshold.
        if (lab::IsNoValue(s.celsius) || !ith.Ok()) continue;
        pairs.push_back({s.celsius, ith.value});
    }
    return lab::CharacteristicTemperature(pairs);
}

std::string CharacteristicsText(const CVexDoc& doc) {
    const auto series = DiodeSeriesResults(doc);
    return lab::DiodeResultsText(series, SeriesT0(series, lab::ThresholdMethod::TwoLines));
}

int RunCharacteristics(const lab::CommandWords& args) {
    return lab::RunDocumentReport<CVexDoc, CVexApp>(
        args, "Usage: vex --characteristics ENTREE.ban\n", &CharacteristicsText);
}

}  // namespace vex
