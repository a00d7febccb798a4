// Reading and writing full documents of both programs, in memory and through files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"

namespace {

// Gives every cell and every fit coefficient a value, so that the whole document takes part in the
// write. Cell (3, 4), for example, becomes 3.5.
void FillBench(vex::CVexDoc& doc) {
    for (int r = 0; r < vex::TABLE_ROWS; ++r)
        for (int c = 0; c < vex::TABLE_COLS; ++c) doc.Cell(r, c) = 0.5f * static_cast<float>(r + c);
    for (int g = 0; g < vex::GRAPHS; ++g)
        for (int c = 0; c < vex::CURVES; ++c)
            for (double& a : doc.m_pGraphs->m_coef[g][c]) a = 1.25;
    doc.m_pGraphs->ClearFlags(vex::PF_SELECTED);
}

// Fills the table over its full stride; cells with c > r come out negative, such as -0.3 at (0,
// 3).
void FillPattern(goniax::CVexDoc& doc) {
    doc.m_rowCount = goniax::TABLE_ROWS;
    for (int r = 0; r < goniax::TABLE_ROWS; ++r)
        for (int c = 0; c < goniax::TABLE_STRIDE; ++c)
            doc.Cell(r, c) = 0.1f * static_cast<float>(r - c);
    // 31 sets the five lowest bits (1 + 2 + 4 + 8 + 16). The sign matters too: the live scan
    // benchmark uses a negative mask for the polar form.
    doc.m_shownMask = 31;
}

std::string TempPath(const char* name) {
    return std::string("/tmp/bench_documents_") + name;
}

// The application is declared before the document made from it, so it is destroyed after it. The
// other cases keep the same order.
void BM_BanWrite(benchmark::State& state) {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    FillBench(*doc);
    for (auto _ : state) benchmark::DoNotOptimize(doc->SaveBytes());
}
BENCHMARK(BM_BanWrite);

void BM_BanRead(benchmark::State& state) {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    FillBench(*doc);
    const auto bytes = doc->SaveBytes();
    // One target serves all iterations, so from the second one on the bytes are loaded over an
    // already filled document.
    auto target = vex::CVexDoc::Create(app);
    for (auto _ : state) benchmark::DoNotOptimize(target->LoadBytes(bytes));
}
BENCHMARK(BM_BanRead);

void BM_DiaWrite(benchmark::State& state) {
    goniax::CVexApp app;
    auto doc = goniax::CVexDoc::Create(app);
    FillPattern(*doc);
    for (auto _ : state) benchmark::DoNotOptimize(doc->SaveBytes());
}
BENCHMARK(BM_DiaWrite);

void BM_DiaRead(benchmark::State& state) {
    goniax::CVexApp app;
    auto doc = goniax::CVexDoc::Create(app);
    FillPattern(*doc);
    const auto bytes = doc->SaveBytes();
    // As in BM_BanRead, the bytes are made once outside the timing and the target is reused.
    auto target = goniax::CVexDoc::Create(app);
    for (auto _ : state) benchmark::DoNotOptimize(target->LoadBytes(bytes));
}
BENCHMARK(BM_DiaRead);

// Through the file system: the save includes the flush to disk that makes it atomic.
void BM_BanSaveOpenFile(benchmark::State& state) {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    FillBench(*doc);
    const std::string path = TempPath("full.ban");
    // The same document is saved and read back, so each later iteration writes what the previous
    // one loaded. One iteration is a save plus an open, not either alone.
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc->OnSaveDocument(path).ok);
        benchmark::DoNotOptimize(doc->OnOpenDocument(path).ok);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_BanSaveOpenFile)->Unit(benchmark::kMicrosecond);

void BM_DiaSaveOpenFile(benchmark::State& state) {
    goniax::CVexApp app;
    auto doc = goniax::CVexDoc::Create(app);
    FillPattern(*doc);
    const std::string path = TempPath("full.dia");
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc->OnSaveDocument(path).ok);
        benchmark::DoNotOptimize(doc->OnOpenDocument(path).ok);
    }
    // Removed after the timed loop, so the deletion is not part of the figure.
    std::remove(path.c_str());
}
BENCHMARK(BM_DiaSaveOpenFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
