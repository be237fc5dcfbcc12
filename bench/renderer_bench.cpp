// How long the renderer's heaviest operations take, as the screens use them.
#include <benchmark/benchmark.h>

#include "platform/graph.h"

namespace {

// The blue frame panel of most screens: a thick outline in colour 1.
void DrawFramePanelOutline() {
    SetLineStyle(0, 0, ThickWidth);
    SetColor(1);
    Rectangle(15, 60, 620, 289);
}

// Filling the panel with wide dots in its own outline colour, as every
// screen frame does. The panel is put back clean between fills, untimed.
void BM_FloodFillFramePanel(benchmark::State& state) {
    ResetGraphics();
    DrawFramePanelOutline();
    SetFillStyle(WideDotFill, 1);
    ImageBuffer clean;
    GetImage(0, 0, kScreenWidth - 1, kScreenHeight - 1, clean);
    for (auto _ : state) {
        FloodFill(20, 65, 1);
        benchmark::DoNotOptimize(PagePixels(0));
        state.PauseTiming();
        PutImage(0, 0, clean, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloodFillFramePanel)->Unit(benchmark::kMicrosecond);

// The largest band a rising text is moved through (621 x 186, one line past
// the bottom of the screen), put back once per frame.
void BM_PutImageLargestBand(benchmark::State& state) {
    ResetGraphics();
    DrawFramePanelOutline();
    ImageBuffer band;
    GetImage(10, 165, 630, 350, band);
    for (auto _ : state) {
        PutImage(10, 165, band, 0);
        benchmark::DoNotOptimize(PagePixels(0));
    }
}
BENCHMARK(BM_PutImageLargestBand)->Unit(benchmark::kMicrosecond);

// The body of a finished lottery ball.
void BM_FillEllipseBall(benchmark::State& state) {
    ResetGraphics();
    SetColor(7);
    SetFillStyle(SolidFill, 7);
    for (auto _ : state) {
        FillEllipse(320, 175, 40, 33);
        benchmark::DoNotOptimize(PagePixels(0));
    }
}
BENCHMARK(BM_FillEllipseBall)->Unit(benchmark::kMicrosecond);

void BM_ClearDevice(benchmark::State& state) {
    ResetGraphics();
    for (auto _ : state) {
        ClearDevice();
        benchmark::DoNotOptimize(PagePixels(0));
    }
}
BENCHMARK(BM_ClearDevice)->Unit(benchmark::kMicrosecond);

// A whole screen frame's panel on a cleared page: clear, outline and fill.
void BM_FramePanelFromScratch(benchmark::State& state) {
    ResetGraphics();
    SetFillStyle(WideDotFill, 1);
    for (auto _ : state) {
        ClearDevice();
        DrawFramePanelOutline();
        FloodFill(20, 65, 1);
        benchmark::DoNotOptimize(PagePixels(0));
    }
}
BENCHMARK(BM_FramePanelFromScratch)->Unit(benchmark::kMicrosecond);

}  // namespace
