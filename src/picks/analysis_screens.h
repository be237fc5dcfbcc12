// The two analyses of the current database, as the sub-menu runs them.
#pragma once

#include <string>

#include "lottery/database_file.h"

// Each reads the database, ranks its numbers into ball labels and shows the
// result screen until a key is pressed. When the file cannot be opened it
// returns at once without drawing anything.
void MostFrequentNumbers(const std::string& databaseFile, const std::string& lotteryName);
void TopPicks(const std::string& databaseFile, const std::string& lotteryName);
