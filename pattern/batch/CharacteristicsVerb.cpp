/*
 * Turns the curves of a document that hold samples into one text block of metrics, which the verb
 * hands to the shared report runner as its callback.
 */
#include "pattern/batch/CharacteristicsVerb.h"

#include <vector>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "shared/fit/EmissionReport.h"
#include "shared/launch/DocumentVerb.h"

namespace goniax {

std::string CharacteristicsText(const CVexDoc& doc) {
    std::vector<lab::EmissionCurveResult> curves;
    for (int k = 1; k <= CURVES; ++k) {
        // Each curve owns two adjacent columns, so curve 3 starts at column 4.
        const auto samples =
            lab::CurveSamples(doc.m_values, TABLE_STRIDE, doc.m_rowCount, 2 * (k - 1));
        // The curves after an empty one keep their own numbers, because k is stored with the
        // metrics.
        if (samples.empty()) continue;
        curves.push_back(
            {k, static_cast<int>(samples.size()), lab::ComputeEmissionMetrics(samples)});
    }
    return lab::EmissionResultsText(curves);
}

int RunCharacteristics(const lab::CommandWords& args) {
    return lab::RunDocumentReport<CVexDoc, CVexApp>(
        args, "Usage: goniax --characteristics ENTREE.dia\n", &CharacteristicsText);
}

}  // namespace goniax
