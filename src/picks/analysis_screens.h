// The two analyses of the current database, as the sub-menu runs them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lottery/database_file.h"

// Each reads the database, ranks its numbers into ball labels and shows the
// result screen until a key is pressed. When the file cannot be opened it
// returns at once without drawing anything.
void MostFrequentNumbers(const std::string& databaseFile, const std::string& lotteryName);
void TopPicks(const std::string& databaseFile, const std::string& lotteryName);

// The database as an analysis reads it: the header, then the lines after it
// with at most lineLength characters each, and no more than one line beyond
// what a database may hold, so that an oversized file shows without being
// read whole. False when the file cannot be opened.
struct AnalysisInput {
    DatabaseHeader header;
    std::vector<std::string> lines;
};
bool ReadAnalysisInput(const std::string& databaseFile, std::size_t lineLength,
                       AnalysisInput& input);
