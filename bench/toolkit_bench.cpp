// How long the toolkit's moving texts and balls take to draw. The script
// host's Delay only moves its virtual clock, so whole operations can be timed
// without their pauses.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/balls.h"
#include "screen/graphics_start.h"
#include "screen/toolkit_internal.h"

namespace {

const std::string kTitle = "Draw Based On Current Database";

void StartScreen() {
    ResetGraphics();
    ResetSavedImageSlots();
    AddBuiltInDrivers();
    StartGraphics();
}

// One frame of a drop to row 185, the deepest band a title moves through:
// the saved band goes back and the shadowed title is drawn over it. Timed
// with the longest menu item and with the product name.
void DropFrame(benchmark::State& state, const std::string& text) {
    StartScreen();
    UseTriplexFont(4);
    SetTextJustify(CenterText, CenterText);
    ImageBuffer band;
    GetImage(10, 0, 630, 185 + 20, band);
    int p = 10;
    for (auto _ : state) {
        DrawMovingTextFrame(band, 10, 0, text, 320, p);
        p = p >= 185 ? 10 : p + 5;
        benchmark::DoNotOptimize(PagePixels(0));
    }
}

void BM_DropInTextOneFrameRow185(benchmark::State& state) { DropFrame(state, kTitle); }
BENCHMARK(BM_DropInTextOneFrameRow185)->Unit(benchmark::kMicrosecond);

void BM_DropInTextOneFrameRow185ShortTitle(benchmark::State& state) { DropFrame(state, "The Zanbora"); }
BENCHMARK(BM_DropInTextOneFrameRow185ShortTitle)->Unit(benchmark::kMicrosecond);

// The band alone, to tell its share of a frame from the texts'.
void BM_DropBandRestoreRow185(benchmark::State& state) {
    StartScreen();
    ImageBuffer band;
    GetImage(10, 0, 630, 185 + 20, band);
    for (auto _ : state) {
        PutImage(10, 0, band, 0);
        benchmark::DoNotOptimize(PagePixels(0));
    }
}
BENCHMARK(BM_DropBandRestoreRow185)->Unit(benchmark::kMicrosecond);

// The whole drop to row 185 in steps of 5: 36 frames and the final redraw.
void BM_DropInTextWholeRow185(benchmark::State& state) {
    StartScreen();
    UseTriplexFont(4);
    for (auto _ : state) {
        DropInText(kTitle, 185, 5, true);
        benchmark::DoNotOptimize(PagePixels(0));
    }
}
BENCHMARK(BM_DropInTextWholeRow185)->Unit(benchmark::kMicrosecond);

// One ball grown in its 20 steps on one page, without the pauses.
void BM_DrawBallOnePage(benchmark::State& state) {
    StartScreen();
    SetLineStyle(0, 0, NormWidth);
    for (auto _ : state) {
        DrawGrowingBall(320, 175, "42", false, false);
        benchmark::DoNotOptimize(PagePixels(0));
    }
}
BENCHMARK(BM_DrawBallOnePage)->Unit(benchmark::kMicrosecond);

// The whole ball on both pages; its pauses pass only virtual time here.
void BM_DrawBallBothPages(benchmark::State& state) {
    StartScreen();
    for (auto _ : state) {
        DrawBall(320, 175, "42");
        benchmark::DoNotOptimize(PagePixels(0));
    }
}
BENCHMARK(BM_DrawBallBothPages)->Unit(benchmark::kMicrosecond);

}  // namespace
