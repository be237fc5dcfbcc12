// The editor's two file writes on large tables: the final sort and save of
// drawings that stand in reverse date order (the worst case of the classic
// neighbour-exchange sort), and the rewrite after one typed value. The
// argument is the number of drawings: the classic table's 1749, and the
// 10,000 a database holds now.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lottery/editor_data.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kDatabaseName = "TX49$_6.ZBR";

std::string TwoDigits(int number) {
    return std::string(1, static_cast<char>('0' + number / 10)) +
           static_cast<char>('0' + number % 10);
}

// Finished draws of six balls and a powerball, latest date first, from 1951
// on, every other day of a month, and the template line.
EditorData LargeTable(const std::string& fileName, std::size_t drawings) {
    EditorData data;
    data.fileName = fileName;
    data.header = DatabaseHeader{ClassicShape(6, 49, true), "Bench Lotto", "TX", "13,983,816"};
    std::vector<std::string> ascending;
    for (int year = 1951; ascending.size() < drawings; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 28; day += 2) {
                ascending.push_back(TwoDigits(month) + TwoDigits(day) + TwoDigits(year % 100) +
                                    "010203040506" + TwoDigits(month));
            }
        }
    }
    ascending.resize(drawings);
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

BENCHMARK_DEFINE_F(LargestTableFolder, SortAndSaveRecordsInReverseDateOrder)
(benchmark::State& state) {
    const EditorData reversed = LargeTable(kDatabaseName, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        EditorData data = reversed;
        state.ResumeTiming();
        if (!SortAndSaveRecords(data)) state.SkipWithError("the file could not be written");
    }
}

BENCHMARK_REGISTER_F(LargestTableFolder, SortAndSaveRecordsInReverseDateOrder)
    ->Arg(1749)->Arg(10000)->Unit(benchmark::kMillisecond);

// One rewrite with the flush to disk and the rename that replace the file.
BENCHMARK_DEFINE_F(LargestTableFolder, WriteAllLines)(benchmark::State& state) {
    const EditorData data = LargeTable(kDatabaseName, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        if (!WriteAllLines(data)) state.SkipWithError("the file could not be written");
    }
}
BENCHMARK_REGISTER_F(LargestTableFolder, WriteAllLines)->Arg(1749)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
