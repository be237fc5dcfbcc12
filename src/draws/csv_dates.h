// The dates of published results, in the forms lotteries and open-data sites
// write them: YYYY-MM-DD, M/D/YYYY or D/M/YYYY, DD.MM.YYYY and D-Mon-YYYY.
#pragma once

#include <string>

// Which field of a slash date is the day. A file writes all its dates one
// way, so this is decided for the whole file, never row by row.
enum class DateOrder { Unknown, DayFirst, MonthFirst };

// A date as written. Only a slash date needs the file's order to be read:
// every other form says which field is the day.
struct CsvDate {
    int year = 0;
    int first = 0, second = 0;  // a slash date's two fields as written; else month and day
    bool slashed = false;
};

// Reads the form of a date; false with what was expected when the text is
// none of the forms. A time of day after the date (" 00:00:00") is allowed.
bool ReadCsvDate(const std::string& text, CsvDate& date, std::string& reason);

// The year, month and day of a date read in this order (which matters only
// for a slash date). False with the reason when the month or the day does
// not exist, or the year lies outside what a database holds.
bool ResolveCsvDate(const CsvDate& date, DateOrder order, int& year, int& month, int& day,
                    std::string& reason);

// Reads "dmy" or "mdy"; false for anything else.
bool ParseDateOrder(const std::string& text, DateOrder& order);
