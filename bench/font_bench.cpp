// How long one title takes to draw in the stroked fonts.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/graph.h"
#include "screen/builtin_data.h"

namespace {

void SetUpTriplexTitle() {
    ResetGraphics();
    RegisterBGIfont(std::string(kBuiltInTriplexFont));
    SetTextStyle(TriplexFont, 0, 4);
    SetTextJustify(CenterText, CenterText);
    SetColor(15);
}

// The product name as the farewell screen draws it, once per frame of its
// drop.
void BM_OutTextXYTriplex4Centred(benchmark::State& state) {
    SetUpTriplexTitle();
    const std::string text = "The Zanbora";
    for (auto _ : state) {
        OutTextXY(320, 175, text);
        benchmark::DoNotOptimize(PagePixels(0));
    }
}
BENCHMARK(BM_OutTextXYTriplex4Centred);

void BM_TextWidthTriplex4(benchmark::State& state) {
    SetUpTriplexTitle();
    const std::string text = "Draw Based On Current Database";
    for (auto _ : state) benchmark::DoNotOptimize(TextWidth(text));
}
BENCHMARK(BM_TextWidthTriplex4);

}  // namespace
