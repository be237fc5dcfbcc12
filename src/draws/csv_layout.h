// Which column of a published results file holds what, read from its header
// row: the separator, the date column, the columns to leave alone
// (multiplier, ball set, machine, draw number, jackpot, a claim-by date),
// and the numbers of the draw, one per column or several joined in one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "lottery/drums.h"
#include "draws/csv_dates.h"
#include "draws/drawings.h"

// A row gives the numbers of a drawing in the order a draw line holds them:
// the drums of the lottery (lottery/drums.h) one after another, the main
// balls first. Where one column holds as many numbers as the main and extra
// balls together, the extra balls are its last ones.

// "5 balls and a powerball", as a refusal names what it expected.
std::string DescribeDrums(const GameDrumList& drums);
// The drawing the numbers of a row stand for (values in drum order).
Drawing DrawingOf(const GameDrumList& drums, const std::vector<int>& values);

// The separator of the file, taken from its header row: ",", ";" or a tab,
// whichever it holds most of outside quotes.
char SeparatorOf(const std::string& headerRow);

// Splits one row into its fields; a field in double quotes may hold the
// separator, and "" inside it stands for one quote. unclosed is set when a
// quote is still open at the end of the row.
std::vector<std::string> CsvFields(const std::string& row, char separator, bool& unclosed);

// Where a row's date stands: one column, or three (Month, Day and Year, as
// the Texas lottery writes them).
struct CsvDateColumns {
    bool split = false;
    std::size_t month = 0, day = 0, year = 0;  // counted from 0, when split
    // Found by their values in a file without a header: which of the two
    // columns before the year is the day is then decided from the whole
    // file, as for a slash date; month and day hold the first and the second.
    bool orderOpen = false;
};

struct CsvLayout {
    char separator = ',';
    std::vector<std::string> names;           // the header row's fields; none without a header
    std::size_t dateColumn = 0;               // counted from 0; the last of three split ones
    CsvDateColumns date;
    std::vector<std::size_t> numberColumns;   // after the date, in order, the ignored ones left out
    // Every column from this one on holds numbers too: a header that names
    // the date alone, or no header at all.
    std::size_t unnamedFrom = static_cast<std::size_t>(-1);
    // The first row is a drawing, not a header: its date reads.
    bool firstRowIsDrawing = false;
    // Without a header, the column after the numbers that holds a
    // multiplier (Power Play, Megaplier), left alone like a named one.
    std::size_t multiplierColumn = static_cast<std::size_t>(-1);
};

// In a file without a header, whose first row holds one number more than a
// drawing has: when that last number stands alone in its column and is a
// multiplier's (2, 3, 4, 5 or 10), the column is left alone as a named
// multiplier would be.
void FindMultiplierColumn(const std::vector<std::string>& firstRow, const GameDrumList& drums, CsvLayout& layout);

// The layout of the file from its first row. dateColumn counts from 1 and
// names the date column outright; 0 finds it by its name (or three named
// Month, Day and Year), and in a file without a header by its values. A
// first row whose date reads is a drawing. False with a reason when there
// is no date column.
bool FindCsvLayout(const std::string& headerRow, int dateColumn, CsvLayout& layout, std::string& reason);

// A date written across three columns: the month, the day and the year (or
// for a layout found by values, the two fields before the year as written).
bool ReadSplitCsvDate(const std::vector<std::string>& fields, const CsvDateColumns& columns, CsvDate& date,
                      std::string& reason);

// How a refusal names the date's column or columns.
std::string DateLabel(const CsvLayout& layout);

// How a refusal names a column: column 3 "Ball 2".
std::string ColumnLabel(const CsvLayout& layout, std::size_t column);

// What a row's number columns hold, counted before any is checked: every
// number in every number column up to the first column of text after them
// (a raffle code, a stake in euros), weekday names left out. A row of another
// game's file holds more or fewer than the game draws.
struct RowNumbersHeld {
    std::vector<int> written;  // each whole number as written (over 99 as 100), others as 0
    std::size_t firstColumn = 0, lastColumn = 0;
    bool wrongCount = false;   // the row was refused for how many numbers it holds
};

// Reads the numbers of the draw from a row's fields, in drum order, and
// checks each as the editor checks a typed value. The problem, naming the
// column, the value and what was expected; empty when the row reads.
std::string ReadRowNumbers(const std::vector<std::string>& fields, const CsvLayout& layout,
                           const GameDrumList& drums, std::vector<int>& values, RowNumbersHeld& held);

// "5 + 1", "6 + bonus", "5 + 2": how a refusal of another game's row says
// what the game draws.
std::string ShortDrums(const GameDrumList& drums);

// The text without blanks at either end.
std::string Trimmed(const std::string& text);
