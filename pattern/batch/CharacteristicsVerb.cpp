#include "pattern/batch/CharacteristicsVerb.h"

#include <cstdio>
#include <vector>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "shared/fit/EmissionReport.h"

namespace goniax {

std::string CharacteristicsText(const CVexDoc& doc) {
    std::vector<lab::EmissionCurveResult> curves;
    for (int k = 1; k <= CURVES; ++k) {
        const auto samples =
            lab::CurveSamples(doc.m_values, TABLE_STRIDE, doc.m_rowCount, 2 * (k - 1));
        if (samples.empty()) continue;
        curves.push_back(
            {k, static_cast<int>(samples.size()), lab::ComputeEmissionMetrics(samples)});
    }
    return lab::EmissionResultsText(curves);
}

int RunCharacteristics(const lab::CommandWords& args) {
    if (args.size() != 1) {
        std::fputs("Usage: goniax --characteristics ENTREE.dia\n", stderr);
        return 2;
    }
    CVexApp app;
    lab::FileResult result;
    const auto doc = CVexDoc::OpenDocument(app, args[0], &result);
    if (!doc) {
        std::fprintf(stderr, "%s\n", result.OneLine().c_str());
        return 1;
    }
    std::fputs(CharacteristicsText(*doc).c_str(), stdout);
    return 0;
}

}  // namespace goniax
