// Undo and redo of a whole scan in goniax: the step puts back one curve of the table's 500
// rows with the masks and fields it moves, in a document whose every cell holds a value, on
// the window's bounded history. Each should stay far under a millisecond.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "pattern/document/CVexDoc.h"
#include "pattern/document/ScanStep.h"
#include "pattern/shell/CVexApp.h"
#include "shared/ui/shell/DocumentHistory.h"

namespace {

struct ScannedDocument {
    ScannedDocument() {
        doc->m_rowCount = goniax::TABLE_ROWS;
        for (int r = 0; r < goniax::TABLE_ROWS; ++r)
            for (int c = 0; c < goniax::TABLE_STRIDE; ++c) doc->Cell(r, c) = 0.1f * float(r - c);
        // A scan over curve 2 that stores a point in every row.
        goniax::ScanStep step(*doc, 1);
        for (int r = 0; r < goniax::TABLE_ROWS; ++r) {
            doc->Cell(r, 2) = float(r) - 250.0f + 90.0f;
            doc->Cell(r, 3) = 1.0f / float(r + 1);
            step.Stored();
        }
        doc->m_unitLabel = "U(V)";
        step.Stored();
    }

    goniax::CVexApp app;
    std::unique_ptr<goniax::CVexDoc> doc = goniax::CVexDoc::Create(app);
    lab::DocumentHistory history{*doc};
};

void BM_UndoWholeScan(benchmark::State& state) {
    ScannedDocument scanned;
    for (auto _ : state) {
        scanned.history.Undo();
        state.PauseTiming();
        scanned.history.Redo();
        state.ResumeTiming();
    }
    if (scanned.history.Stack().count() != 1) state.SkipWithError("the scan is not one step");
}
BENCHMARK(BM_UndoWholeScan)->Unit(benchmark::kMicrosecond);

void BM_RedoWholeScan(benchmark::State& state) {
    ScannedDocument scanned;
    for (auto _ : state) {
        state.PauseTiming();
        scanned.history.Undo();
        state.ResumeTiming();
        scanned.history.Redo();
    }
    if (scanned.history.Stack().count() != 1) state.SkipWithError("the scan is not one step");
}
BENCHMARK(BM_RedoWholeScan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
