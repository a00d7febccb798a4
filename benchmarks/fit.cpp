#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "shared/fit/FitPolynomial.h"

namespace {

// Order 7 through 500 points of a smooth curve, as a long pattern span would give.
void BM_FitPolynomialOrder7On500Points(benchmark::State& state) {
    std::vector<lab::FitPoint> points;
    for (int i = 0; i < 500; ++i) {
        const double x = -45.0 + i * 0.18;
        points.push_back({x, std::cos(x * 0.0174533) + 0.001 * x});
    }
    double coef[8];
    for (auto _ : state) {
        benchmark::DoNotOptimize(lab::FitPolynomial(points.data(), 500, 7, coef));
        benchmark::DoNotOptimize(coef);
    }
}
BENCHMARK(BM_FitPolynomialOrder7On500Points)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
