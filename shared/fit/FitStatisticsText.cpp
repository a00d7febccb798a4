#include "shared/fit/FitStatisticsText.h"

#include <algorithm>

#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"

namespace lab {
namespace {

std::string Value(double v, const char* format) {
    return IsNoValue(v) ? std::string("indéfini") : CrtFormat(format, v);
}

}  // namespace

std::string FitStatisticsText(const FitStatistics& statistics, int order) {
    std::string text = "R²: ";
    text += Value(statistics.rSquared, "%.6f");
    text += "\nEcart-type résiduel: ";
    text += Value(statistics.residualSd, "%9.3e");
    const int last = std::clamp(order, 0, FIT_COEF_COUNT - 1);
    for (int k = 0; k <= last; ++k) {
        text += CrtFormat("\nErreur a%d: ", k);
        text += Value(statistics.coefError[k], "%9.3e");
    }
    return text;
}

}  // namespace lab
