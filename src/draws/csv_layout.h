// Which column of a published results file holds what, read from its header
// row: the separator, the date column, the columns to leave alone
// (multiplier, ball set, machine, draw number, jackpot, a claim-by date),
// and the numbers of the draw, one per column or several joined in one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "draws/drawings.h"

// The numbers one drawing of the lottery holds, in the order a row gives
// them: the main balls, then the extra balls the player picks, then a bonus
// ball drawn after the main balls. Where one column holds as many numbers as
// the main and extra balls together, the extra balls are its last ones.
struct CsvBallSlots {
    int main = 0;
    int highest = 0;        // main balls (and a bonus ball) run from 1 to this
    int extra = 0;
    int extraHighest = 0;   // the extra balls' own drum
    bool extraFromMainDrum = true;  // a powerball of the main range, not one of its own drum
    int bonus = 0;
    int Total() const { return main + extra + bonus; }
};
// The slots of a database's lottery, from its drums (game_drums.h).
CsvBallSlots BallSlotsOf(const DatabaseHeader& header);
// "5 balls and a powerball", as a refusal names what it expected.
std::string DescribeSlots(const CsvBallSlots& slots);
// The drawing the numbers of a row stand for (values in slot order).
Drawing DrawingOf(const CsvBallSlots& slots, const std::vector<int>& values);

// The separator of the file, taken from its header row: ",", ";" or a tab,
// whichever it holds most of outside quotes.
char SeparatorOf(const std::string& headerRow);

// Splits one row into its fields; a field in double quotes may hold the
// separator, and "" inside it stands for one quote. unclosed is set when a
// quote is still open at the end of the row.
std::vector<std::string> CsvFields(const std::string& row, char separator, bool& unclosed);

struct CsvLayout {
    char separator = ',';
    std::vector<std::string> names;           // the header row's fields
    std::size_t dateColumn = 0;               // counted from 0
    std::vector<std::size_t> numberColumns;   // after the date, in order, the ignored ones left out
};

// The layout of the file from its header row. dateColumn counts from 1 and
// names the date column outright; 0 finds it by its name. False with a
// reason when there is no date column.
bool FindCsvLayout(const std::string& headerRow, int dateColumn, CsvLayout& layout, std::string& reason);

// How a refusal names a column: column 3 "Ball 2".
std::string ColumnLabel(const CsvLayout& layout, std::size_t column);

// Reads the numbers of the draw from a row's fields, in slot order, and
// checks each as the editor checks a typed value. The problem, naming the
// column, the value and what was expected; empty when the row reads.
std::string ReadRowNumbers(const std::vector<std::string>& fields, const CsvLayout& layout,
                           const CsvBallSlots& slots, std::vector<int>& values);

// The text without blanks at either end.
std::string Trimmed(const std::string& text);
