// Where fontconfig's time goes in a process that draws text, step by step, each from a fresh
// configuration (file contents warm in the page cache, as on a second start):
//   ParseConfiguration  the configuration files (FcConfigParseAndLoad), what the launcher's
//                       preparation thread does while the module's libraries load
//   LoadCaches          the font caches of every font folder (FcConfigBuildFonts)
//   InitAsFcInit        both, as FcInitLoadConfigAndFonts does (with the templates' texts)
//   ListAsQt            the list of every font with the properties Qt's font database reads
//   SortAsQtFallbacks   the fallback list Qt asks for the programs' font family
//   MatchOneFamily      one plain match, as for each new font a drawing sets
#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>

namespace {

FcConfig* Parsed() {
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoad(config, nullptr, FcTrue);
    return config;
}

void BM_ParseConfiguration(benchmark::State& state) {
    for (auto _ : state) FcConfigDestroy(Parsed());
}
BENCHMARK(BM_ParseConfiguration)->Unit(benchmark::kMillisecond);

void BM_LoadCaches(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FcConfig* config = Parsed();
        state.ResumeTiming();
        FcConfigBuildFonts(config);
        state.PauseTiming();
        FcConfigDestroy(config);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadCaches)->Unit(benchmark::kMillisecond);

void BM_InitAsFcInit(benchmark::State& state) {
    for (auto _ : state) FcConfigDestroy(FcInitLoadConfigAndFonts());
}
BENCHMARK(BM_InitAsFcInit)->Unit(benchmark::kMillisecond);

// The objects QFontconfigDatabase::populateFontDatabase asks for.
void BM_ListAsQt(benchmark::State& state) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (auto _ : state) {
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects =
            FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FILE,
                             FC_INDEX, FC_LANG, FC_CHARSET, FC_FOUNDRY, FC_SCALABLE, FC_PIXEL_SIZE,
                             FC_WIDTH, FC_FAMILYLANG, FC_CAPABILITY, FC_FONTFORMAT, nullptr);
        FcFontSet* fonts = FcFontList(config, pattern, objects);
        benchmark::DoNotOptimize(fonts->nfont);
        FcFontSetDestroy(fonts);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
}
BENCHMARK(BM_ListAsQt)->Unit(benchmark::kMillisecond);

FcPattern* Family(FcConfig* config, const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

void BM_SortAsQtFallbacks(benchmark::State& state) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (auto _ : state) {
        FcPattern* pattern = Family(config, "Sans Serif");
        FcResult result;
        FcFontSet* fonts = FcFontSort(config, pattern, FcFalse, nullptr, &result);
        benchmark::DoNotOptimize(fonts);
        if (fonts) FcFontSetDestroy(fonts);
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
}
BENCHMARK(BM_SortAsQtFallbacks)->Unit(benchmark::kMillisecond);

void BM_MatchOneFamily(benchmark::State& state) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (auto _ : state) {
        FcPattern* pattern = Family(config, "Arial");
        FcResult result;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        benchmark::DoNotOptimize(match);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
}
BENCHMARK(BM_MatchOneFamily)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
