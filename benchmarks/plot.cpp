/*
 * Times full repaints of the bench and polar drawings into an 800 by 601 image held in memory. A
 * fill function writes synthetic curves and fits straight into a new document. The benchmark loop
 * then clears the image, opens a painter and hands document, painter and plot mapping to the
 * drawing function. Documents and images are made before the loop, so the time covers clearing and
 * drawing but not the setup. main must create the Qt application before the benchmarks run, since
 * they paint while it is alive.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "bench/shell/BenchPlotPainter.h"
#include "bench/shell/CVexApp.h"
#include "bench/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/PatternPlotPainter.h"

namespace {

// Three 50-point laser characteristics with a fit on each (two lines and a parabola).
void FillBench(vex::CVexDoc& doc) {
    for (int r = 0; r < 50; ++r)
        for (int s = 0; s < 3; ++s) {
            // The series interleave: for s = 0, 1, 2 the currents run 0 to 98, 1 to 99 and 2 to
            // 100 in steps of 2, so no two series share a current within a row.
            const float current = 2.0f * r + s;
            doc.Cell(r, 3 * s) = current;
            doc.Cell(r, 3 * s + 1) = 1.1f + 0.004f * current;
            // Zero below a threshold of 20, then a straight rise whose slope falls by 0.1 per
            // series. For s = 1 and r = 20 the current is 41 and the value (41 - 20) * 0.4 = 8.4.
            doc.Cell(r, 3 * s + 2) = current < 20 ? 0.0f : (current - 20) * (0.5f - 0.1f * s);
        }
    auto& g = *doc.m_pGraphs;
    for (int c = 0; c < 3; ++c) {
        g.m_fitShown[0][c] = 1;
        g.m_coef[0][c][0] = -10;
        // Slopes 0.5, 0.4 and 0.3, the same as those of the data columns written above.
        g.m_coef[0][c][1] = 0.5 - 0.1 * c;
    }
    g.m_fitType[0][1] = 1;
    g.m_coef[0][1][2] = 0.001;
    // Only the second fit has a third coefficient; the rest of its row is zeroed so that nothing
    // left there can bend the curve.
    for (int k = 3; k < 8; ++k) g.m_coef[0][1][k] = 0;
    // Rows 10 to 39 of the second series are flagged, so the repaint handles 30 selected points
    // among 20 plain ones.
    for (int r = 10; r < 40; ++r) g.SetFlag(0, 1, static_cast<int16_t>(r), vex::PF_SELECTED);
}

// Five 500-row lobes 100 cos^m(a) from -90 to +90 degrees, polar, with three fits.
void FillPattern(goniax::CVexDoc& doc) {
    for (int r = 0; r < 500; ++r) {
        // Dividing by 499, not 500, puts the last row exactly on +90 degrees.
        const double a = -90.0 + 180.0 * r / 499;
        for (int k = 0; k < 5; ++k) {
            const double c = std::cos(a * M_PI / 180);
            doc.Cell(r, 2 * k) = static_cast<float>(a);
            // The exponents are 2, 6, 10, 14 and 18, so each lobe is narrower than the one before.
            // Near 60 degrees, where the cosine is 0.5, the first gives 25 and the second about
            // 1.56. A cosine that rounds to zero or below is stored as a plain 0.
            doc.Cell(r, 2 * k + 1) =
                c <= 0 ? 0.0f : static_cast<float>(100 * std::pow(c, 2 + 4 * k));
        }
    }
    doc.m_rowCount = doc.m_rowCapacity;
    doc.m_acquiredMask = 15;
    doc.m_shownMask = -31;
    auto& f = *doc.m_pFits;
    for (int i = 0; i < 3; ++i) {
        f.m_fitDone[i] = 1;
        f.m_fitShown[i] = 1;
        // The point pairs differ per fit: (10, 20) and (60, 40) for the first, (50, 20) and (80,
        // 40) for the third.
        f.m_point1[i][0] = 10.0f + 20 * i;
        f.m_point1[i][1] = 20;
        f.m_point2[i][0] = 60.0f + 10 * i;
        f.m_point2[i][1] = 40;
        f.m_coef[i][0] = 5 + i;
        f.m_coef[i][1] = 0.2;
    }
    f.m_fitType[1] = 1;
    f.m_coef[1][2] = -0.001;
    for (int k = 3; k < 8; ++k) f.m_coef[1][k] = 0;
}

void BM_BenchGraphRepaint(benchmark::State& state) {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    FillBench(*doc);
    QImage image(800, 601, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        // The painter lives for one pass, so starting and ending the painting are part of the
        // measured time.
        QPainter painter(&image);
        const lab::DrawingState frame = *doc;
        benchmark::DoNotOptimize(vex::DrawBenchDocument(painter, *doc, vex::GRAPH_P_I,
                                                        lab::ScreenPlotMapping(800, 601, frame)));
    }
}
// Five repetitions are run and only their statistics, such as mean, median and deviation, are
// printed.
BENCHMARK(BM_BenchGraphRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PolarDiagramRepaint(benchmark::State& state) {
    goniax::CVexApp app;
    auto doc = goniax::CVexDoc::Create(app);
    FillPattern(*doc);
    QImage image(800, 601, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        const lab::DrawingState frame = *doc;
        benchmark::DoNotOptimize(
            goniax::DrawPatternDocument(painter, *doc, lab::ScreenPlotMapping(800, 601, frame)));
    }
}
BENCHMARK(BM_PolarDiagramRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A timed run flat at 400 mA: the y crossing is walked in 0.0025 mA steps from 0, about
// 160,000 float additions per repaint.
void BM_FlatTimedRunRepaint(benchmark::State& state) {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    for (int r = 0; r < 50; ++r) {
        doc->Cell(r, vex::COL_T) = 5.0f * r;
        // The constant level sets the cost: by the step size given above, 200 would halve the walk
        // to 80,000 additions.
        doc->Cell(r, vex::COL_ILASER_T) = 400.0f;
    }
    QImage image(800, 601, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        const lab::DrawingState frame = *doc;
        benchmark::DoNotOptimize(vex::DrawBenchDocument(painter, *doc, vex::GRAPH_I_T,
                                                        lab::ScreenPlotMapping(800, 601, frame)));
    }
}
BENCHMARK(BM_FlatTimedRunRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The polar diagram zoomed on the tip of its lobes: the circles around the far-away centre
// are drawn as chords inside the frame.
void BM_ZoomedPolarDiagramRepaint(benchmark::State& state) {
    goniax::CVexApp app;
    auto doc = goniax::CVexDoc::Create(app);
    FillPattern(*doc);
    QImage image(800, 601, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        const lab::DrawingState frame = *doc;
        // The same drawing call as in the full polar benchmark, plus a zoom window. All five lobes
        // peak near 100 around angle 0, whatever their exponent, so their tips lie together there.
        benchmark::DoNotOptimize(goniax::DrawPatternDocument(
            painter, *doc, lab::ScreenPlotMapping(800, 601, frame), {60, -20, 100, 20}));
    }
}
BENCHMARK(BM_ZoomedPolarDiagramRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform while the application object is constructed, so this has to come
    // first. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
