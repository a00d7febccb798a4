/*
 * Times the calculations behind the results of both programs, from a table of cells to the
 * finished text and tab-separated copy. Two generators fill flat tables with synthetic curves,
 * each called once before the timed loop, so only the evaluation is measured. An iteration
 * extracts the points of each curve, computes its figures and collects them; the bench case also
 * turns the three thresholds into one characteristic temperature. The formatters run last because
 * they take the complete list.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "shared/core/NoValue.h"
#include "shared/fit/CharacteristicTemperature.h"
#include "shared/fit/DiodeCharacteristics.h"
#include "shared/fit/DiodeReport.h"
#include "shared/fit/EmissionMetrics.h"
#include "shared/fit/EmissionReport.h"

namespace {

// The tables are stored row by row: cell (r, c) is at r * columns + c. Three bench series of three
// columns fill 9 of the 12 columns and the rest stay NO_VALUE; five pattern curves of two columns
// fill all 10.
constexpr int BENCH_ROWS = 50;
constexpr int BENCH_COLUMNS = 12;
constexpr int PATTERN_ROWS = 500;
constexpr int PATTERN_COLUMNS = 10;

// A full bench table: three series of 50 points with thresholds 18, 20 and 23 mA and a little
// measurement noise.
std::vector<float> FullBenchTable() {
    std::vector<float> cells(BENCH_ROWS * BENCH_COLUMNS, lab::NO_VALUE);
    const double thresholds[] = {18.0, 20.0, 23.0};
    for (int s = 0; s < 3; ++s) {
        for (int r = 0; r < BENCH_ROWS; ++r) {
            const double current = 1.0 * r;
            // A sine instead of random numbers gives the same noise in every run.
            const double noise = 0.002 * std::sin(1.7 * r + s);
            // The flat and the steep line meet at the threshold. With 18, a current of 17 gives
            // 0.051 and 20 gives 0.054 + 0.45 * 2 = 0.954, before noise.
            const double power = current < thresholds[s]
                                     ? 0.003 * current
                                     : 0.003 * thresholds[s] + 0.45 * (current - thresholds[s]);
            float* row = &cells[r * BENCH_COLUMNS + 3 * s];
            row[0] = static_cast<float>(current);
            row[1] = static_cast<float>(1.1 + 0.003 * current + noise);
            row[2] = static_cast<float>(power + noise);
        }
    }
    return cells;
}

// A full pattern table: four measured curves of 500 angles over +-45 degrees and the model.
std::vector<float> FullPatternTable() {
    std::vector<float> cells(PATTERN_ROWS * PATTERN_COLUMNS, lab::NO_VALUE);
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < PATTERN_ROWS; ++r) {
            // Dividing by PATTERN_ROWS - 1 puts both ends on the grid: row 0 is -45 and row 499 is
            // +45.
            const double a = -45.0 + 90.0 * r / (PATTERN_ROWS - 1);
            const double m = 4.0 + 3.0 * c;
            // Only the stored angle is shifted; the cosine below takes the unshifted one. Curve c
            // = 2 covers 135 to 225 and still peaks near its middle.
            cells[r * PATTERN_COLUMNS + 2 * c] = static_cast<float>(a + 90.0 * c);
            cells[r * PATTERN_COLUMNS + 2 * c + 1] = static_cast<float>(
                std::pow(std::cos(a * 0.017453292519943295), m) + 0.001 * std::sin(3.0 * r));
        }
    }
    return cells;
}

// Everything the bench results show for a full document, text and tab-separated copy.
void BM_DiodeCharacteristicsOfAFullDocument(benchmark::State& state) {
    const std::vector<float> cells = FullBenchTable();
    const double celsius[] = {15.0, 25.0, 35.0};
    for (auto _ : state) {
        std::vector<lab::DiodeSeriesResult> series;
        std::vector<lab::TemperatureThreshold> pairs;
        for (int s = 0; s < 3; ++s) {
            const auto points = lab::SeriesPoints(cells, BENCH_COLUMNS, BENCH_ROWS, 3 * s);
            series.push_back({s + 1, static_cast<int>(points.size()), celsius[s],
                              lab::ComputeDiodeCharacteristics(points)});
            // Reads the entry pushed just above, so the two pushes must keep this order.
            pairs.push_back({celsius[s], series.back().values.threshold[0].value});
        }
        const lab::Measure t0 = lab::CharacteristicTemperature(pairs);
        benchmark::DoNotOptimize(lab::DiodeResultsText(series, t0));
        benchmark::DoNotOptimize(lab::DiodeResultsTsv(series, t0));
    }
}
BENCHMARK(BM_DiodeCharacteristicsOfAFullDocument)->Unit(benchmark::kMicrosecond);

// Everything the pattern results show for a full document of five 500-point curves.
void BM_EmissionMetricsOfAFullDocument(benchmark::State& state) {
    const std::vector<float> cells = FullPatternTable();
    for (auto _ : state) {
        std::vector<lab::EmissionCurveResult> curves;
        for (int c = 0; c < 5; ++c) {
            const auto samples = lab::CurveSamples(cells, PATTERN_COLUMNS, PATTERN_ROWS, 2 * c);
            curves.push_back(
                {c + 1, static_cast<int>(samples.size()), lab::ComputeEmissionMetrics(samples)});
        }
        benchmark::DoNotOptimize(lab::EmissionResultsText(curves));
        benchmark::DoNotOptimize(lab::EmissionResultsTsv(curves));
    }
}
BENCHMARK(BM_EmissionMetricsOfAFullDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
