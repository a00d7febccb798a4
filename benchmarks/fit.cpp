#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/document/CGraphSet.h"
#include "bench/shell/CVexApp.h"
#include "bench/document/CVexDoc.h"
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

// A click that hits nothing on a 50-row curve spanning 1000 units: every segment is walked at
// steps of the view's 0.03 tolerance, the worst case of a click.
void BM_ToggleNearPointMissOn50Rows(benchmark::State& state) {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    for (int r = 0; r < 50; ++r) {
        const float x = r * (1000.0f / 49.0f);
        doc->Cell(r, vex::COL_ILASER1) = x;
        doc->Cell(r, vex::COL_P1) = 0.2f * x + 10.0f * std::sin(0.01f * x);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            doc->m_pGraphs->ToggleNearPoint(1, vex::GRAPH_P_I, 0, 500.0f, -50.0f, 0.03f));
    }
}
BENCHMARK(BM_ToggleNearPointMissOn50Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
