// The one reader and writer of a database file: the header lines with the
// powerball marker, then the draw records and the template line last.
//
//   (0) "$"           only when the lottery has a powerball
//   1   lottery name  2 characters at least, so it is never taken for the marker
//   2   main balls    integer line
//   3   highest number integer line
//   4   state
//   5   odds          digits with thousands commas
//   6…  draw records, one a line (draw_record.h), then the template line
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lottery/lottery_shape.h"
#include "platform/text_file.h"

struct DatabaseHeader {
    LotteryShape shape;
    std::string lotteryName;
    std::string state;
    std::string oddsText;
};

// Lines after the odds line a database holds, the template line included:
// 10,000 drawings, decades of a game drawn twice a week. The editor's table,
// the analyses, the companion and the web page's upload all size themselves
// from the file up to this; a larger file is refused whole rather than cut.
constexpr std::size_t kMostLinesAfterOdds = 10001;
// The drawings that leaves room for.
constexpr int kMostDrawings = static_cast<int>(kMostLinesAfterOdds) - 1;

// The default database of a first start.
constexpr const char* kDefaultLotteryName = "Default Lottery";
constexpr const char* kDefaultState = "ST";
constexpr const char* kDefaultOdds = "54,979,155";
DatabaseHeader DefaultDatabaseHeader();

// True for a first line that is the powerball marker: shorter than 2
// characters, whatever they are.
bool IsPowerballMarker(const std::string& firstLine);

// Reads the header lines of an open database file and leaves it at the
// first line after the odds. A number line that is no number ends the
// program (run-time error 106).
DatabaseHeader ReadDatabaseHeader(TextFile& file);

// The name line from the start of an open file: the first line, or the
// second when the first is the marker; at most maxChars characters.
std::string ReadNameLine(TextFile& file, int maxChars);

// The lottery name of a database file, read without the rest of its header;
// empty when the file cannot be opened.
std::string ReadLotteryName(const std::string& fileName, int maxChars);

// A database as read: the header, and the lines after the odds in file order
// (the template line last), each cut to the reader's length.
struct DatabaseContent {
    DatabaseHeader header;
    std::vector<std::string> lines;
};

// Reads the header and then the lines of an open file, keeping lineLength
// characters of each. It stops one line past what a database holds, so that
// an oversized file is told apart without being read whole: false then.
bool ReadDatabaseContent(TextFile& file, std::size_t lineLength, DatabaseContent& content);

// The same from the lines of a whole file, read at once: false when the
// header's number lines are no numbers, where a stream read would end the
// program. Every line after the odds is kept, however many.
bool ParseDatabaseLines(const std::vector<std::string>& fileLines, DatabaseContent& content);

// How the two number lines are spelled when they are not plain decimal: the
// create wizard writes them as typed, so "09" stays "09".
struct NumberSpelling {
    std::string mainBalls;
    std::string highestNumber;
};

// A database's file name: the state, the highest number, "$_" with a
// powerball or "_" without, the main balls, ".ZBR", the numbers spelled as
// given ("ST45$_5.ZBR"). At most 7 characters before the extension, so every
// name is a DOS 8.3 name.
std::string DatabaseFileName(const std::string& state, const LotteryShape& shape,
                             const NumberSpelling& spelled);

// The header's lines as the file holds them, the marker first when there is
// a powerball; the numbers in decimal unless spelled says otherwise.
std::vector<std::string> HeaderLines(const DatabaseHeader& header,
                                     const NumberSpelling* spelled = nullptr);

// Writes the whole file by safe replace: the header lines, then lines.
// Refused, with the reason, when it cannot be created; the old file, if any,
// is then as it was. A failure while writing is a run-time error unless the
// caller takes it as a refusal.
FileOutcome WriteDatabaseFile(const std::string& fileName, const DatabaseHeader& header,
                              const std::vector<std::string>& lines,
                              const NumberSpelling* spelled = nullptr,
                              OnWriteFailure onWriteFailure = OnWriteFailure::EndProgram);
