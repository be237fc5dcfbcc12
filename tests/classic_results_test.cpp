// The analyses count every number a draw line stores, up to 99. On every
// database the create wizard can make (4 to 6 balls, a highest number from
// twice the balls to 60, with or without a powerball) their results must stay
// exactly those of the classic tables of 60 counters: the same numbers in the
// same order, ties included. The reference here is the classic procedure step
// by step: fixed tables of 60, repeated neighbour exchanges.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "lottery/analyses.h"
#include "store/conversions.h"

namespace {

constexpr int kClassicTable = 60;

struct Entry {
    int count = 0;
    int label = 0;
};

// Exchanges neighbours while the first holds a strictly smaller count, over
// positions 1 to size, until a pass exchanges nothing.
void ClassicBubble(std::vector<Entry>& entries, int size) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 1; i < size; ++i) {
            if (entries[i].count < entries[i + 1].count) {
                std::swap(entries[i], entries[i + 1]);
                swapped = true;
            }
        }
    }
}

std::vector<Entry> Numbered() {
    std::vector<Entry> entries(kClassicTable + 1);
    for (int i = 1; i <= kClassicTable; ++i) entries[i] = Entry{0, i};
    return entries;
}

bool InTable(int v) { return v >= 1 && v <= kClassicTable; }

int Field(const std::string& line, int firstChar) {
    return TextToInt(line.substr(static_cast<std::size_t>(firstChar - 1), 2));
}

// The main fields start at characters 7, 9, ... up to m - 1.
std::vector<int> ClassicMainFields(const std::string& line, bool powerball) {
    int m = static_cast<int>(line.size()) - (powerball ? 2 : 0);
    std::vector<int> fields;
    for (int j = 7; j <= m - 1; j += 2) fields.push_back(Field(line, j));
    return fields;
}

int ClassicPowerball(const std::string& line) {
    return line.size() < 2 ? 0 : Field(line, static_cast<int>(line.size()) - 1);
}

struct ClassicResult {
    std::vector<int> mains, powerballs;
};

ClassicResult ClassicMostFrequent(bool powerball, const std::vector<std::string>& lines) {
    std::vector<Entry> mains = Numbered(), powerballs = Numbered();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string line = lines[i].substr(0, 20);
        for (int v : ClassicMainFields(line, powerball)) {
            if (InTable(v)) ++mains[v].count;
        }
        if (powerball && InTable(ClassicPowerball(line))) ++powerballs[ClassicPowerball(line)].count;
    }
    ClassicBubble(mains, kClassicTable);
    if (powerball) ClassicBubble(powerballs, kClassicTable);
    ClassicResult result;
    for (int i = 1; i <= kClassicTable; ++i) {
        result.mains.push_back(mains[i].label);
        result.powerballs.push_back(powerballs[i].label);
    }
    return result;
}

ClassicResult ClassicTopPicks(int balls, int highest, bool powerball, const std::vector<std::string>& lines) {
    std::vector<std::vector<Entry>> rows(kClassicTable + 1, Numbered());
    std::vector<Entry> powerballs = Numbered();
    for (const std::string& whole : lines) {
        if (!whole.empty() && whole[0] == 'M') continue;
        std::string line = whole.substr(0, 255);
        std::vector<int> fields = ClassicMainFields(line, powerball);
        for (std::size_t j = 0; j < fields.size(); ++j) {
            for (std::size_t k = 0; k < fields.size(); ++k) {
                if (j != k && InTable(fields[j]) && InTable(fields[k])) ++rows[fields[j]][fields[k]].count;
            }
        }
        if (powerball && InTable(ClassicPowerball(line))) ++powerballs[ClassicPowerball(line)].count;
    }
    for (int a = 1; a <= highest; ++a) ClassicBubble(rows[a], highest);
    if (powerball) ClassicBubble(powerballs, highest);
    struct Strength {
        int count, number, partner;
    };
    std::vector<Strength> strengths(static_cast<std::size_t>(highest) + 1);
    for (int a = 1; a <= highest; ++a) strengths[a] = Strength{rows[a][1].count, a, rows[a][1].label};
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 1; i < highest; ++i) {
            if (strengths[i].count < strengths[i + 1].count) {
                std::swap(strengths[i], strengths[i + 1]);
                swapped = true;
            }
        }
    }
    std::vector<int> candidates(static_cast<std::size_t>(highest) + 2, 0);
    for (int i = 1; i <= highest; i += 2) {
        candidates[i] = strengths[i].number;
        candidates[i + 1] = strengths[i].partner;
    }
    for (int i = 1; i <= highest; ++i) {
        if (candidates[i] == 0) continue;
        for (int k = i + 1; k <= highest; ++k) {
            if (candidates[k] == candidates[i]) candidates[k] = 0;
        }
    }
    ClassicResult result;
    for (int i = 1; i <= highest + 1 && static_cast<int>(result.mains.size()) < balls; ++i) {
        if (candidates[i] != 0) result.mains.push_back(candidates[i]);
    }
    result.powerballs.push_back(powerballs[1].label);
    return result;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Drawings as the editor lets them be typed: distinct main balls and a
// powerball from 1 to the highest number. While the editor is open the file
// also holds deleted and unfinished lines, which the analyses read as well.
std::vector<std::string> History(std::mt19937& random, int balls, int highest, bool powerball, int drawings) {
    std::uniform_int_distribution<int> number(1, highest), kind(0, 19);
    std::vector<std::string> lines;
    for (int d = 0; d < drawings; ++d) {
        std::vector<int> drawn;
        while (static_cast<int>(drawn.size()) < balls) {
            int n = number(random);
            if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) drawn.push_back(n);
        }
        std::string line = TwoDigits(1 + d % 12) + TwoDigits(1 + d % 28) + TwoDigits(d % 100);
        for (int n : drawn) line += TwoDigits(n);
        if (powerball) line += TwoDigits(number(random));
        int k = kind(random);
        if (k == 0) line.replace(0, 2, "**");
        if (k == 1) line.replace(6 + 2 * (d % balls), 2, "__");
        lines.push_back(line);
    }
    std::string templateLine = "MMDDYY";
    for (int i = 0; i < balls + (powerball ? 1 : 0); ++i) templateLine += "__";
    lines.push_back(templateLine);
    return lines;
}

std::vector<int> Head(const std::vector<int>& numbers, std::size_t count) {
    return std::vector<int>(numbers.begin(), numbers.begin() + static_cast<long>(std::min(count, numbers.size())));
}

TEST(ClassicResults, EveryWizardShapeRanksAsTheTablesOfSixtyDid) {
    std::mt19937 random(19);
    for (int balls = 4; balls <= 6; ++balls) {
        for (int highest = 2 * balls; highest <= 60; ++highest) {
            for (bool powerball : {false, true}) {
                // No drawing at all, a few (ties everywhere), and a long history.
                for (int drawings : {0, 3, 17, 400}) {
                    SCOPED_TRACE(std::to_string(balls) + "/" + std::to_string(highest) +
                                 (powerball ? "$ " : " ") + std::to_string(drawings) + " drawings");
                    DatabaseHeader header;
                    header.shape = ClassicShape(balls, highest, powerball);
                    std::vector<std::string> lines = History(random, balls, highest, powerball, drawings);

                    ClassicResult frequent = ClassicMostFrequent(powerball, lines);
                    PickResult now = RankMostFrequent(header, lines);
                    ASSERT_EQ(Head(now.mainNumbers, kClassicTable), frequent.mains);
                    ASSERT_EQ(Head(now.powerballNumbers, kClassicTable), frequent.powerballs);

                    ClassicResult top = ClassicTopPicks(balls, highest, powerball, lines);
                    ASSERT_EQ(top.mains.size(), static_cast<std::size_t>(balls));
                    PickResult picks = RankTopPicks(header, lines);
                    ASSERT_EQ(picks.mainNumbers, top.mains);
                    ASSERT_EQ(picks.powerballNumbers.front(), top.powerballs.front());
                }
            }
        }
    }
}

}  // namespace
