// Both analyses on large databases of six main balls and a powerball: the
// classic table's 1749 draws and the 10,000 a database holds now, read from
// disk through the text files each time.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "lottery/analyses.h"
#include "picks/analysis_screens.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kDatabaseName = "TX49$_6.ZBR";

std::string TwoDigits(int number) {
    return std::string(1, static_cast<char>('0' + number / 10)) +
           static_cast<char>('0' + number % 10);
}

// A fixed, realistic database: distinct main balls from 1 to 49 per draw.
void WriteLargeDatabase(const std::string& path, int draws) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fputs("$\r\nBench Lotto\r\n6\r\n49\r\nTX\r\n13,983,816\r\n", file);
    std::mt19937 random(1998);
    std::uniform_int_distribution<int> number(1, 49);
    for (int draw = 0; draw < draws; ++draw) {
        std::string line = TwoDigits(1 + draw % 12) + TwoDigits(1 + draw % 28) + "98";
        std::set<int> taken;
        while (taken.size() < 6) {
            int ball = number(random);
            if (taken.insert(ball).second) line += TwoDigits(ball);
        }
        line += TwoDigits(number(random)) + "\r\n";
        std::fputs(line.c_str(), file);
    }
    std::fputs("MMDDYY______________\r\n", file);
    std::fclose(file);
}

using Ranking = PickResult (*)(const DatabaseHeader&, const std::vector<std::string>&);

class LargestDatabase : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State& state) override {
        char pattern[] = "/tmp/zanbora-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        folder_ = pattern;
        draws_ = static_cast<int>(state.range(0));
        WriteLargeDatabase(folder_ + "/" + kDatabaseName, draws_);
        SetWorkingDirectory(folder_);
    }
    void TearDown(const benchmark::State&) override {
        std::remove((folder_ + "/" + kDatabaseName).c_str());
        rmdir(folder_.c_str());
    }

    void Run(benchmark::State& state, std::size_t lineLength, Ranking rank) {
        for (auto _ : state) {
            AnalysisInput input;
            if (!ReadAnalysisInput(kDatabaseName, lineLength, input) ||
                input.lines.size() != static_cast<std::size_t>(draws_) + 1) {
                state.SkipWithError("the database cannot be read");
                break;
            }
            PickResult result = rank(input.header, input.lines);
            benchmark::DoNotOptimize(result);
        }
    }

private:
    std::string folder_;
    int draws_ = 0;
};

// The argument is the number of draws.
BENCHMARK_DEFINE_F(LargestDatabase, MostFrequentNumbers)(benchmark::State& state) {
    Run(state, kMostFrequentLineLength, RankMostFrequent);
}
BENCHMARK_REGISTER_F(LargestDatabase, MostFrequentNumbers)->Arg(1749)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(LargestDatabase, TopPicks)(benchmark::State& state) {
    Run(state, kTopPicksLineLength, RankTopPicks);
}
BENCHMARK_REGISTER_F(LargestDatabase, TopPicks)->Arg(1749)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
