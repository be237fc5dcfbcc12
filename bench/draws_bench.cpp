// The draws companion on the largest database: an import of 1749 drawings
// from CSV into an empty one, and the whole walk-forward back-test.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "draws/backtest.h"
#include "draws/csv_drawings.h"
#include "draws/import_drawings.h"
#include "editor/editor_data.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"

namespace {

constexpr int kDrawings = 1749;

DatabaseHeader PowerballHeader() {
    DatabaseHeader header;
    header.shape = ClassicShape(6, 49, true);
    header.lotteryName = "Powerball";
    header.state = "US";
    header.oddsText = "1";
    return header;
}

// Drawings every third day from 1985, the numbers from the generator.
std::vector<Drawing> Drawings() {
    SeedRandom(42);
    std::vector<Drawing> drawings;
    int year = 1985, month = 1, day = 1;
    while (static_cast<int>(drawings.size()) < kDrawings) {
        Drawing drawing;
        drawing.year = year;
        drawing.month = month;
        drawing.day = day;
        while (drawing.balls.size() < 6) {
            int ball = RandomBelow(49) + 1;
            bool taken = false;
            for (int b : drawing.balls) taken = taken || b == ball;
            if (!taken) drawing.balls.push_back(ball);
        }
        drawing.powerball = RandomBelow(49) + 1;
        drawings.push_back(drawing);
        day += 3;
        if (day > 28) {
            day -= 28;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return drawings;
}

std::string Csv(const std::vector<Drawing>& drawings) {
    std::string text = "date,balls,powerball\n";
    for (const Drawing& d : drawings) {
        text += IsoDate(d) + ",";
        for (std::size_t k = 0; k < d.balls.size(); ++k) text += (k ? "|" : "") + std::to_string(d.balls[k]);
        text += "," + std::to_string(d.powerball) + "\n";
    }
    return text;
}

void WriteEmptyDatabase(const std::string& name) {
    TextFile file;
    CreateTextFile(file, name);
    for (const char* line : {"$", "Powerball", "6", "49", "US", "1", "MMDDYY______________"}) WriteTextLine(file, line);
    CloseTextFile(file);
}

void ImportLargestHistory(benchmark::State& state) {
    char folder[] = "/tmp/zbr-draws-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    SetWorkingDirectory(folder);
    const std::string csv = Csv(Drawings());
    int imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WriteEmptyDatabase("US49$_6.ZBR");
        state.ResumeTiming();
        EditorData data;
        LoadEditorData(data, "US49$_6.ZBR");
        std::vector<CsvRow> rows;
        std::string reason;
        ReadCsvDrawings(csv, data.header, rows, reason);
        imported = MergeDrawings(data, rows, nullptr).imported;
        SortAndSaveRecords(data);
    }
    if (imported != kDrawings) state.SkipWithError("not every drawing was imported");
    EraseTextFile("US49$_6.ZBR");
    SetWorkingDirectory(".");
    std::remove(folder);
}
BENCHMARK(ImportLargestHistory)->Unit(benchmark::kMillisecond);

void BacktestLargestHistory(benchmark::State& state) {
    const std::vector<Drawing> drawings = Drawings();
    const DatabaseHeader header = PowerballHeader();
    int tests = 0;
    for (auto _ : state) {
        BacktestResult result = RunBacktest(header, drawings, 50, 1);
        tests = result.methods[0].tests;
        benchmark::DoNotOptimize(result);
    }
    if (tests != kDrawings - 50) state.SkipWithError("the test did not walk every drawing");
}
BENCHMARK(BacktestLargestHistory)->Unit(benchmark::kMillisecond);

}  // namespace
