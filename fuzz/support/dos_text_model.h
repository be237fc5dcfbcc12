// An independent model of how a DOS text file reads, against which the fuzz
// targets check the real readers: the bytes up to the first Ctrl-Z, split at
// CR LF, LF or CR alone, with no empty line after a final line end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DosText {
    std::vector<std::string> lines;

    // Line `index` as a reader keeping at most maxChars characters sees it;
    // past the last line, an empty line.
    std::string Line(std::size_t index, int maxChars = 255) const;
    // Line `index` in full, as an integer line is read: its length has no
    // limit. Past the last line, an empty line.
    std::string WholeLine(std::size_t index) const;
};

DosText ModelDosText(const std::string& bytes);

// An integer line: blanks (space, tab), an optional sign, digits, blanks,
// and a value that fits 16 bits. False for anything else.
bool ModelIntegerLine(const std::string& line, std::int16_t& value);

// A name that may be opened: no '/', '\', ':' or NUL, not empty, "." or "..".
bool ModelBareName(const std::string& name);

bool SameIgnoringCase(const std::string& a, const std::string& b);

// The bytes of the lines, each ended with CR LF.
std::string DosBytes(const std::vector<std::string>& lines);

// What the header lines of a database say, as far as they read.
struct ModelHeader {
    bool hasPowerball = false;
    std::string lotteryName;
    // Set when an integer line does not read: the reader must stop there
    // with a run-time error.
    bool badInteger = false;
    std::int16_t ballCount = 0;
    std::int16_t highestNumber = 0;
    // A file without the marker may give its shape on one line where the
    // ball count stands: main/highest, then "+POWERBALL", "+BONUS" or
    // "+count/highest" of an own drum.
    bool newerForm = false;
    // The balls after the main balls as the shape gives them: none, the
    // powerball from the main range, an own drum, or a bonus ball.
    enum class Extra { None, Powerball, OwnDrum, Bonus } extra = Extra::None;
    int extraCount = 0;
    int extraHighest = 0;
    std::string state;
    std::string oddsText;
    std::size_t linesUsed = 0;  // header lines, the marker included
};
ModelHeader ModelDatabaseHeader(const DosText& text);

// Prints a text with its control and high bytes escaped, for messages.
std::string Quoted(const std::string& text);
