#include "picks/analyses.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "database/conversions.h"
#include "picks/pick_labels.h"

namespace {

constexpr int kTableSize = kHighestCountedNumber;
// Characters 1 to 6 of a draw line are its date; the numbers start after it.
constexpr int kFirstFieldIndex = 6;
constexpr int kFieldWidth = 2;

// Counters are wider than a line list of 1750 draws could ever need, and
// stop at their maximum instead of wrapping, so no input can turn a large
// count into a small one.
using Count = std::int32_t;

void CountOnce(Count& count) {
    if (count < std::numeric_limits<Count>::max()) ++count;
}

struct Tally {
    Count count = 0;
    int number = 0;
};

struct Strength {
    Count count = 0;
    int number = 0;
    int partner = 0;
};

// The analyses' ranking: repeated passes that exchange two neighbours only
// when the first holds a strictly smaller count, until a pass exchanges
// nothing. Equal counts therefore keep the order they started in.
template <typename Entry>
void BubbleRank(Entry* entries, int size) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < size; ++i) {
            if (entries[i].count < entries[i + 1].count) {
                std::swap(entries[i], entries[i + 1]);
                swapped = true;
            }
        }
    }
}

using TallyTable = std::array<Tally, kTableSize>;

TallyTable NumberedTallies() {
    TallyTable table;
    for (int i = 0; i < kTableSize; ++i) table[i] = Tally{0, i + 1};
    return table;
}

bool HasCounter(int value) { return value >= 1 && value <= kTableSize; }

int FieldValue(const std::string& line, int start) {
    return TextToInt(line.substr(static_cast<std::size_t>(start), kFieldWidth));
}

// The line as far as the analysis reads it.
std::string Clipped(const std::string& line, std::size_t limit) {
    return line.size() > limit ? line.substr(0, limit) : line;
}

// The values of the main-ball fields: two characters each from character 7,
// up to the powerball field when there is one. A trailing single character
// is no field.
std::vector<int> MainFields(const std::string& line, bool hasPowerball) {
    int end = static_cast<int>(line.size()) - (hasPowerball ? kFieldWidth : 0);
    std::vector<int> fields;
    for (int start = kFirstFieldIndex; start + kFieldWidth <= end; start += kFieldWidth) {
        fields.push_back(FieldValue(line, start));
    }
    return fields;
}

void CountPowerball(const std::string& line, TallyTable& powerballs) {
    if (line.size() < static_cast<std::size_t>(kFieldWidth)) return;
    int value = FieldValue(line, static_cast<int>(line.size()) - kFieldWidth);
    if (HasCounter(value)) CountOnce(powerballs[value - 1].count);
}

std::vector<int> NumbersOf(const TallyTable& table) {
    std::vector<int> numbers;
    for (const Tally& tally : table) numbers.push_back(tally.number);
    return numbers;
}

// The pair table: row a, entry b counts the lines that hold both a and b.
// Before the rows are ranked, entry b of every row stands for partner b.
struct PairTable {
    std::array<TallyTable, kTableSize> rows;
    PairTable() { rows.fill(NumberedTallies()); }
};

// Every ordered pair of different positions counts, so a number standing
// twice in one line counts as its own partner.
void CountPairs(const std::vector<int>& fields, PairTable& pairs) {
    for (std::size_t j = 0; j < fields.size(); ++j) {
        if (!HasCounter(fields[j])) continue;
        TallyTable& row = pairs.rows[fields[j] - 1];
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (j != k && HasCounter(fields[k])) CountOnce(row[fields[k] - 1].count);
        }
    }
}

std::vector<Strength> RankedStrengths(PairTable& pairs, int highest) {
    std::vector<Strength> strengths;
    for (int a = 1; a <= highest; ++a) {
        TallyTable& row = pairs.rows[a - 1];
        BubbleRank(row.data(), highest);
        strengths.push_back(Strength{row[0].count, a, row[0].number});
    }
    BubbleRank(strengths.data(), highest);
    return strengths;
}

// Each odd ranked position gives its number and that number's best partner;
// the even positions are passed over. Later repeats of a number are blanked
// (0) within the first `highest` positions; when `highest` is odd the last
// partner stands one place beyond them.
std::vector<int> CandidateList(const std::vector<Strength>& ranked, int highest) {
    std::vector<int> candidates(static_cast<std::size_t>(highest) + 1, 0);
    for (int i = 0; i < highest; i += 2) {
        candidates[i] = ranked[i].number;
        candidates[i + 1] = ranked[i].partner;
    }
    for (int i = 0; i < highest; ++i) {
        if (candidates[i] == 0) continue;
        for (int k = i + 1; k < highest; ++k) {
            if (candidates[k] == candidates[i]) candidates[k] = 0;
        }
    }
    return candidates;
}

void PickUnlessTaken(int number, std::size_t wanted, std::vector<int>& picks) {
    if (picks.size() >= wanted || number == 0) return;
    if (std::find(picks.begin(), picks.end(), number) == picks.end()) picks.push_back(number);
}

// The picks from the candidate list. A lottery whose highest number is at
// least twice its ball count always finds enough there. For other headers
// the list can run dry: the best-ranked numbers not yet picked follow, and
// when even the range runs out, the lowest numbers not yet picked, so that
// no number is ever shown twice.
std::vector<int> TakePicks(const std::vector<int>& candidates,
                           const std::vector<Strength>& ranked, std::size_t wanted) {
    std::vector<int> picks;
    for (int number : candidates) PickUnlessTaken(number, wanted, picks);
    for (const Strength& entry : ranked) PickUnlessTaken(entry.number, wanted, picks);
    for (int number = 1; number <= kTableSize; ++number) PickUnlessTaken(number, wanted, picks);
    return picks;
}

int CountedRange(int highestNumber) { return std::clamp(highestNumber, 0, kTableSize); }

}  // namespace

PickResult RankMostFrequent(const DatabaseHeader& header, const std::vector<std::string>& lines) {
    TallyTable mains = NumberedTallies();
    TallyTable powerballs = NumberedTallies();
    // The file's last line is the template line, whatever it holds.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string line = Clipped(lines[i], kMostFrequentLineLength);
        for (int value : MainFields(line, header.hasPowerball)) {
            if (HasCounter(value)) CountOnce(mains[value - 1].count);
        }
        if (header.hasPowerball) CountPowerball(line, powerballs);
    }
    BubbleRank(mains.data(), kTableSize);
    if (header.hasPowerball) BubbleRank(powerballs.data(), kTableSize);
    return PickResult{NumbersOf(mains), NumbersOf(powerballs)};
}

PickResult RankTopPicks(const DatabaseHeader& header, const std::vector<std::string>& lines) {
    int highest = CountedRange(header.highestNumber);
    PairTable pairs;
    TallyTable powerballs = NumberedTallies();
    for (const std::string& whole : lines) {
        if (!whole.empty() && whole[0] == 'M') continue;
        std::string line = Clipped(whole, kTopPicksLineLength);
        CountPairs(MainFields(line, header.hasPowerball), pairs);
        if (header.hasPowerball) CountPowerball(line, powerballs);
    }
    if (header.hasPowerball) BubbleRank(powerballs.data(), highest);

    std::vector<Strength> ranked = RankedStrengths(pairs, highest);
    std::size_t wanted = static_cast<std::size_t>(std::clamp<int>(header.ballCount, 0, kTableSize));
    return PickResult{TakePicks(CandidateList(ranked, highest), ranked, wanted),
                      NumbersOf(powerballs)};
}

PickLabels PickLabelsOf(const PickResult& result) {
    PickLabels labels = NumberedPickLabels();
    std::size_t mains = std::min<std::size_t>(result.mainNumbers.size(), kPickLabelCount);
    for (std::size_t k = 0; k < mains; ++k) {
        labels.mainLabels[k + 1] = IntToText(result.mainNumbers[k]);
    }
    std::size_t powerballs = std::min<std::size_t>(result.powerballNumbers.size(), kPickLabelCount);
    for (std::size_t k = 0; k < powerballs; ++k) {
        labels.powerballLabels[k + 1] = IntToText(result.powerballNumbers[k]);
    }
    return labels;
}
