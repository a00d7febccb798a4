#include "shared/fit/SavitzkyGolay.h"

#include "shared/core/NoValue.h"
#include "shared/fit/FitPolynomial.h"

namespace lab {

void SmoothedSecondDerivative(std::span<const double> x, std::span<const double> y,
                              std::span<double> d2) {
    constexpr int half = SAVITZKY_GOLAY_WINDOW / 2;
    const int n = static_cast<int>(x.size());
    for (int i = 0; i < n; ++i) {
        d2[i] = NO_VALUE;
        if (i < half || i + half >= n) continue;
        // Abscissas taken from the centre sample, so the second derivative there is 2 a2
        // whatever the span's distance from zero.
        FitPoint window[SAVITZKY_GOLAY_WINDOW];
        for (int k = 0; k < SAVITZKY_GOLAY_WINDOW; ++k)
            window[k] = {x[i - half + k] - x[i], y[i - half + k]};
        double coef[FIT_COEF_COUNT];
        if (FitPolynomial(window, SAVITZKY_GOLAY_WINDOW, SAVITZKY_GOLAY_ORDER, coef))
            d2[i] = 2.0 * coef[2];
    }
}

}  // namespace lab
