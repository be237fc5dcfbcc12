// The lottery name of a database file, read without the rest of its header.
#pragma once

#include <string>

// The name line of the database: the first line, or the second when the
// first is the powerball marker (shorter than 2 characters). At most
// maxChars characters; empty when the file cannot be opened.
std::string ReadLotteryName(const std::string& fileName, int maxChars);
