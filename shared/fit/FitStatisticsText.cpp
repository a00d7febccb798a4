/*
 * Builds the multi-line summary of a polynomial fit; each label after the first carries its own
 * leading newline, so the text ends without one.
 */
#include "shared/fit/FitStatisticsText.h"

#include <algorithm>

#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/core/TranslateText.h"

namespace lab {
namespace {

std::string Value(double v, const char* format) {
    return IsNoValue(v) ? TranslateText("lab::FitStatisticsText", "indéfini")
                        : CrtFormat(format, v);
}

}  // namespace

std::string FitStatisticsText(const FitStatistics& statistics, int order) {
    std::string text = TranslateText("lab::FitStatisticsText", "R²: ");
    text += Value(statistics.rSquared, "%.6f");
    text += TranslateText("lab::FitStatisticsText", "\nEcart-type résiduel: ");
    text += Value(statistics.residualSd, "%9.3e");
    // Keeps k inside the 8 entries of coefError: order 9 stops at a7, and a negative order still
    // lists a0.
    const int last = std::clamp(order, 0, FIT_COEF_COUNT - 1);
    for (int k = 0; k <= last; ++k) {
        text += CrtFormat(TranslateText("lab::FitStatisticsText", "\nErreur a%d: ").c_str(), k);
        text += Value(statistics.coefError[k], "%9.3e");
    }
    return text;
}

}  // namespace lab
