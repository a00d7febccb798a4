// The recovery copy written after every stored point: serialising the document and replacing
// its copy atomically, for a full document of each program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "shared/ui/shell/RecoveryStore.h"

namespace {

// Works for any document type with a SaveBytes method. Serialising sits inside the loop, so it is
// timed together with the write.
template <class Doc>
void WriteCopies(benchmark::State& state, const Doc& doc, const char* suffix) {
    // The directory and its contents are deleted when this goes out of scope, after the store
    // declared below it is gone.
    QTemporaryDir dir;
    lab::RecoveryStore store(dir.path() + "/recovery");
    // One key serves all passes, so each write after the first replaces an existing copy.
    const int key = store.NewKey();
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = doc.SaveBytes();
        if (!store.Write(key, bytes, suffix, QString(), std::nullopt)) state.SkipWithError("write");
    }
    store.Remove(key);
}

void BM_BanRecoveryCopy(benchmark::State& state) {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    // Every cell is filled, with 0.5 * (r + c): row 2, column 3 holds 2.5.
    for (int r = 0; r < vex::TABLE_ROWS; ++r)
        for (int c = 0; c < vex::TABLE_COLS; ++c) doc->Cell(r, c) = 0.5f * float(r + c);
    WriteCopies(state, *doc, "ban");
}
BENCHMARK(BM_BanRecoveryCopy);

void BM_DiaRecoveryCopy(benchmark::State& state) {
    goniax::CVexApp app;
    auto doc = goniax::CVexDoc::Create(app);
    doc->m_rowCount = goniax::TABLE_ROWS;
    // Fills the whole stride of each row; values go negative where c exceeds r, such as -0.5 at
    // row 0, column 5.
    for (int r = 0; r < goniax::TABLE_ROWS; ++r)
        for (int c = 0; c < goniax::TABLE_STRIDE; ++c) doc->Cell(r, c) = 0.1f * float(r - c);
    WriteCopies(state, *doc, "dia");
}
BENCHMARK(BM_DiaRecoveryCopy);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
