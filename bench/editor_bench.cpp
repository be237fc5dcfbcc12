// The editor's two file writes on the largest table it holds: the final sort
// and save of 1749 lines that stand in reverse date order (the worst case of
// the neighbour-exchange sort), and the rewrite after one typed value.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/editor_data.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kDatabaseName = "TX49$_6.ZBR";

std::string TwoDigits(int number) {
    return std::string(1, static_cast<char>('0' + number / 10)) +
           static_cast<char>('0' + number % 10);
}

// 1749 finished draws of six balls and a powerball, latest date first, from
// 1951 on across the year 2000, and the template line.
EditorData LargestTable(const std::string& fileName) {
    EditorData data;
    data.fileName = fileName;
    data.header = DatabaseHeader{ClassicShape(6, 49, true), "Bench Lotto", "TX", "13,983,816"};
    std::vector<std::string> ascending;
    for (int year = 1951; ascending.size() < kEditorSlots - 1; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day : {3, 17}) {
                ascending.push_back(TwoDigits(month) + TwoDigits(day) + TwoDigits(year % 100) +
                                    "010203040506" + TwoDigits(month));
            }
        }
    }
    ascending.resize(kEditorSlots - 1);
    data.lines.assign(ascending.rbegin(), ascending.rend());
    data.lines.push_back(TemplateLine(data.header.shape));
    data.lineCount = static_cast<int>(data.lines.size());
    return data;
}

class LargestTableFolder : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        char pattern[] = "/tmp/zanbora-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        folder_ = pattern;
        SetWorkingDirectory(folder_);
    }
    void TearDown(const benchmark::State&) override {
        std::remove((folder_ + "/" + kDatabaseName).c_str());
        ::rmdir(folder_.c_str());
        SetWorkingDirectory(".");
    }

private:
    std::string folder_;
};

BENCHMARK_F(LargestTableFolder, SortAndSaveRecords1749LinesInReverseDateOrder)
(benchmark::State& state) {
    const EditorData reversed = LargestTable(kDatabaseName);
    for (auto _ : state) {
        state.PauseTiming();
        EditorData data = reversed;
        state.ResumeTiming();
        if (!SortAndSaveRecords(data)) state.SkipWithError("the file could not be written");
    }
}

// One rewrite with the flush to disk and the rename that replace the file.
BENCHMARK_F(LargestTableFolder, WriteAllLines1750Lines)(benchmark::State& state) {
    const EditorData data = LargestTable(kDatabaseName);
    for (auto _ : state) {
        if (!WriteAllLines(data)) state.SkipWithError("the file could not be written");
    }
}

}  // namespace
