// A database as full as a database gets: 10,000 drawings of a 5/69 lottery
// with a powerball, in no date order. The editor opens it, pages through it
// and saves it sorted; both analyses on the screen then show what a plain
// count of the same file says.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "editor/editor_screen.h"
#include "lottery/database_file.h"
#include "picks/analysis_menu.h"
#include "platform/graph.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"
#include "store/conversions.h"

namespace {

constexpr const char* kName = "US69$_5.ZBR";
constexpr int kBalls = 5, kHighest = 69;
const std::vector<std::string> kHeader = {"$", "Big Game", "5", "69", "US", "11,238,513"};
const std::string kTemplate = "MMDDYY____________";

bool analysing = false;

int RunScreen() {
    ResetGraphics();
    ResetSavedImageSlots();
    AddBuiltInDrivers();
    StartGraphics();
    if (analysing) {
        AnalysisMenu(kName, "Big Game");
    } else {
        RunEditor(kName);
    }
    CloseGraph();
    return 0;
}

ScriptRun RunOn(const TempDir& folder, const std::string& script, bool analysis) {
    analysing = analysis;
    ScriptOptions options;
    options.directory = folder.path();
    options.script = script;
    options.idleLimitSeconds = 5;
    ScriptRun run = RunScripted(options, RunScreen);
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.exitCode, 0);
    return run;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// 10,000 drawings on distinct dates from 1951 on, numbers weighted towards
// the top of the range so that the numbers above 60 lead, then shuffled.
std::vector<std::string> Drawings() {
    std::mt19937 random(10000);
    std::vector<std::string> lines;
    std::vector<double> weights;
    for (int n = 1; n <= kHighest; ++n) weights.push_back(n > 60 ? 3.0 : 1.0 + (n % 7) * 0.1);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    for (int i = 0; lines.size() < static_cast<std::size_t>(kMostDrawings); ++i) {
        const int year = 1951 + i / 336, month = 1 + i / 28 % 12, day = 1 + i % 28;
        std::string line = TwoDigits(month) + TwoDigits(day) + TwoDigits(year % 100);
        std::vector<int> drawn;
        while (static_cast<int>(drawn.size()) < kBalls) {
            int n = pick(random) + 1;
            if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) drawn.push_back(n);
        }
        for (int n : drawn) line += TwoDigits(n);
        lines.push_back(line + TwoDigits(pick(random) + 1));
    }
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
}

int Field(const std::string& line, int k) { return std::stoi(line.substr(6 + 2 * static_cast<std::size_t>(k), 2)); }

// Plain counts of the drawings: the five most frequent main numbers and the
// most frequent powerball, the lower number first among equal counts.
std::vector<std::string> ReferenceMostFrequent(const std::vector<std::string>& drawings) {
    std::array<long, 100> mains{}, powerballs{};
    for (const std::string& line : drawings) {
        for (int k = 0; k < kBalls; ++k) ++mains[Field(line, k)];
        ++powerballs[Field(line, kBalls)];
    }
    std::vector<int> order;
    for (int n = 1; n <= 99; ++n) order.push_back(n);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return mains[a] > mains[b]; });
    std::vector<std::string> labels;
    for (int k = 0; k < kBalls; ++k) labels.push_back(std::to_string(order[k]));
    int best = 1;
    for (int n = 2; n <= 99; ++n) best = powerballs[n] > powerballs[best] ? n : best;
    labels.push_back(std::to_string(best));
    return labels;
}

// The pair rule from plain counts: each number's strength is the count of
// its most frequent partner (the lowest on a tie); the numbers ranked by
// strength give, at every odd place, the number and its partner; the first
// five different numbers of that list are the picks.
std::vector<std::string> ReferenceTopPicks(const std::vector<std::string>& drawings) {
    std::vector<std::array<long, kHighest + 1>> pairs(kHighest + 1);
    std::array<long, kHighest + 1> powerballs{};
    for (const std::string& line : drawings) {
        for (int j = 0; j < kBalls; ++j) {
            for (int k = 0; k < kBalls; ++k) {
                if (j != k) ++pairs[Field(line, j)][Field(line, k)];
            }
        }
        ++powerballs[Field(line, kBalls)];
    }
    struct Strength {
        long count;
        int number, partner;
    };
    std::vector<Strength> ranked;
    for (int a = 1; a <= kHighest; ++a) {
        int partner = 1;
        for (int b = 2; b <= kHighest; ++b) partner = pairs[a][b] > pairs[a][partner] ? b : partner;
        ranked.push_back({pairs[a][partner], a, partner});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Strength& x, const Strength& y) { return x.count > y.count; });
    std::vector<int> candidates;
    for (std::size_t i = 0; i < ranked.size(); i += 2) {
        candidates.push_back(ranked[i].number);
        candidates.push_back(ranked[i].partner);
    }
    std::vector<std::string> labels;
    std::vector<int> taken;
    for (int n : candidates) {
        if (taken.size() == kBalls) break;
        if (std::find(taken.begin(), taken.end(), n) != taken.end()) continue;
        taken.push_back(n);
        labels.push_back(std::to_string(n));
    }
    int best = 1;
    for (int n = 2; n <= kHighest; ++n) best = powerballs[n] > powerballs[best] ? n : best;
    labels.push_back(std::to_string(best));
    return labels;
}

// The labels of the finished balls on page 0: Triplex 4, centred 5 above
// the row.
std::vector<std::string> BallLabels(const ScriptRun& run) {
    std::vector<std::string> labels;
    for (const TextRecord& text : run.texts) {
        if (text.page == 0 && text.font == TriplexFont && text.size == 4 && text.y == 225) labels.push_back(text.text);
    }
    return labels;
}

TEST(TenThousandDrawings, TheEditorPagesAndSavesThemAndTheAnalysesCountThem) {
    TempDir folder;
    const std::vector<std::string> drawings = Drawings();
    std::vector<std::string> file = kHeader;
    file.insert(file.end(), drawings.begin(), drawings.end());
    file.push_back(kTemplate);
    folder.Write(kName, DosLines(file));

    // Through the whole file and back, then Esc: sorted and saved.
    RunOn(folder, "End PgUp PgUp Home PgDn PgDn End Esc", false);
    std::vector<std::string> sorted = drawings;
    auto date = [](const std::string& line) {
        int year = std::stoi(line.substr(4, 2));
        return (year <= 50 ? 2000 + year : 1900 + year) * 10000 + std::stoi(line.substr(0, 2)) * 100 +
               std::stoi(line.substr(2, 2));
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const std::string& a, const std::string& b) { return date(a) < date(b); });
    std::vector<std::string> saved = kHeader;
    saved.insert(saved.end(), sorted.begin(), sorted.end());
    saved.push_back(kTemplate);
    ASSERT_EQ(folder.Read(kName), DosLines(saved));

    const std::vector<std::string> frequent = ReferenceMostFrequent(drawings);
    EXPECT_GT(std::stoi(frequent[0]), 60) << "the weighting puts a number above 60 first";
    EXPECT_EQ(BallLabels(RunOn(folder, "Enter Space Esc", true)), frequent);
    EXPECT_EQ(BallLabels(RunOn(folder, "Down Enter Space Esc", true)), ReferenceTopPicks(drawings));
}

}  // namespace
