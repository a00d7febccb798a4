#include "pattern/shell/EmissionCurves.h"

#include <cstdlib>

#include "pattern/document/CVexDoc.h"

namespace goniax {

std::vector<lab::EmissionCurveResult> ShownCurveResults(const CVexDoc& doc) {
    std::vector<lab::EmissionCurveResult> curves;
    const int shown = std::abs(static_cast<int>(doc.m_shownMask));
    for (int k = 1; k <= CURVES; ++k) {
        const int bit = 1 << (k - 1);
        // As the views draw them: a measured curve once acquired, the model whenever shown.
        if (!(shown & bit) || (k != CURVES && !(doc.m_acquiredMask & bit))) continue;
        const auto samples =
            lab::CurveSamples(doc.m_values, TABLE_STRIDE, doc.m_rowCount, 2 * (k - 1));
        if (samples.empty()) continue;
        curves.push_back(
            {k, static_cast<int>(samples.size()), lab::ComputeEmissionMetrics(samples)});
    }
    return curves;
}

}  // namespace goniax
