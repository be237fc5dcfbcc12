// Published results as CSV: a header row that names a date column, then the
// main balls either in one column (joined by "|", "-" or spaces) or in one
// column each, and the powerball in the column after them when the lottery
// has one. Other columns are ignored.
#pragma once

#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "draws/drawings.h"

struct CsvRow {
    int lineNumber = 0;  // in the CSV file, the header row being line 1
    Drawing drawing;
    std::string problem;  // why the row was refused; empty when it was read
};

// Splits one CSV line into its fields; a field in double quotes may hold
// commas, and "" inside it stands for one quote.
std::vector<std::string> CsvFields(const std::string& line);

// Reads a date written M/D/YYYY, MM/DD/YYYY or YYYY-MM-DD; false for anything
// else, for a day the month does not have, or a year outside 1951 to 2050.
// reason tells which.
bool ParseCsvDate(const std::string& text, Drawing& drawing, std::string& reason);

// Reads the rows of a CSV text for this lottery. Each row is checked as the
// editor checks a typed value. False with a reason when the header names no
// date column.
bool ReadCsvDrawings(const std::string& text, const DatabaseHeader& header,
                     std::vector<CsvRow>& rows, std::string& reason);
