// The two analyses of the stored drawings, as pure functions over a database
// that has been read: its header and the lines after the header, in file
// order (the template line included).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "database/data_files.h"
#include "picks/pick_labels.h"

// The tables hold one counter per number from 1 to 60.
constexpr int kHighestCountedNumber = 60;

// A database holds at most this many lines after its header: 1749 draws and
// the template line.
constexpr std::size_t kMostDatabaseLines = 1750;

// How much of a line each analysis looks at. The most-frequent count keeps
// lines of 20 characters, the longest well-formed draw line; the pair count
// reads whole lines of up to 255.
constexpr std::size_t kMostFrequentLineLength = 20;
constexpr std::size_t kTopPicksLineLength = 255;

struct PickResult {
    // The main labels in order: entry 0 is the first ball shown. The most
    // frequent count gives its whole ranking of 1 to 60, the top picks just
    // the picks.
    std::vector<int> mainNumbers;
    // The powerball labels in order; entry 0 is the powerball shown.
    std::vector<int> powerballNumbers;
};

// Counts how often each number stands as a main ball and as the powerball in
// every line but the last (the template line), and ranks both by count,
// highest first, the lower number first among equal counts.
PickResult RankMostFrequent(const DatabaseHeader& header, const std::vector<std::string>& lines);

// Counts, for every two main numbers, the lines that hold both (lines that
// start with "M" are template lines and skipped), ranks the numbers 1 to the
// highest number by the count of their most frequent partner and picks
// ballCount numbers from that ranking as a number and its best partner, every
// number at most once. The powerball pick is the most frequent powerball.
PickResult RankTopPicks(const DatabaseHeader& header, const std::vector<std::string>& lines);

// The labels of a result, in its order; labels the result leaves out are
// their own numbers.
PickLabels PickLabelsOf(const PickResult& result);
