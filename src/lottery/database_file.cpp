#include "lottery/database_file.h"

#include <algorithm>

#include "database/conversions.h"
#include "lottery/draw_record.h"

namespace {

constexpr int kNameLineLimit = 255;
constexpr const char* kPowerballMarker = "$";
constexpr int kDefaultBalls = 5, kDefaultHighest = 45;

}  // namespace

DatabaseHeader DefaultDatabaseHeader() {
    return DatabaseHeader{ClassicShape(kDefaultBalls, kDefaultHighest, true), kDefaultLotteryName,
                          kDefaultState, kDefaultOdds};
}

bool IsPowerballMarker(const std::string& firstLine) { return firstLine.size() < 2; }

std::string ReadNameLine(TextFile& file, int maxChars) {
    // The marker test needs the first two characters, whatever the limit.
    std::string line = ReadTextLine(file, std::max(maxChars, 2));
    if (IsPowerballMarker(line)) line = ReadTextLine(file, std::max(maxChars, 2));
    if (line.size() > static_cast<std::size_t>(std::max(maxChars, 0))) line.resize(std::max(maxChars, 0));
    return line;
}

DatabaseHeader ReadDatabaseHeader(TextFile& file) {
    DatabaseHeader header;
    std::string firstLine = ReadTextLine(file, kNameLineLimit);
    const bool hasPowerball = IsPowerballMarker(firstLine);
    header.lotteryName = hasPowerball ? ReadTextLine(file, kNameLineLimit) : firstLine;
    const int balls = ReadIntegerLine(file);
    const int highest = ReadIntegerLine(file);
    header.shape = ClassicShape(balls, highest, hasPowerball);
    header.state = ReadTextLine(file, kNameLineLimit);
    header.oddsText = ReadTextLine(file, kNameLineLimit);
    return header;
}

std::string ReadLotteryName(const std::string& fileName, int maxChars) {
    TextFile file;
    // The name is only shown. A listed file that is there but cannot be read
    // (a folder, no permission) shows without a name, as a missing one does,
    // rather than ending the program each time the list is opened; opening
    // it for use still reports it.
    if (!OpenForReading(file, fileName)) return "";
    std::string name = ReadNameLine(file, maxChars);
    CloseTextFile(file);
    return name;
}

bool ParseDatabaseLines(const std::vector<std::string>& fileLines, DatabaseContent& content) {
    const std::size_t at = !fileLines.empty() && IsPowerballMarker(fileLines.front()) ? 1 : 0;
    if (fileLines.size() < at + 3) return false;
    int balls = 0, highest = 0;
    if (!IntegerLineValue(fileLines[at + 1], balls) || !IntegerLineValue(fileLines[at + 2], highest)) {
        return false;
    }
    // Past the end of a file every line reads as empty, as for a stream.
    auto lineAt = [&](std::size_t i) { return i < fileLines.size() ? fileLines[i] : std::string(); };
    content.header = DatabaseHeader{ClassicShape(balls, highest, at == 1), fileLines[at], lineAt(at + 3),
                                    lineAt(at + 4)};
    content.lines.assign(fileLines.begin() + static_cast<long>(std::min(fileLines.size(), at + 5)),
                         fileLines.end());
    return true;
}

bool ReadDatabaseContent(TextFile& file, std::size_t lineLength, DatabaseContent& content) {
    content.header = ReadDatabaseHeader(file);
    content.lines.clear();
    while (!AtEndOfFile(file) && content.lines.size() <= kMostLinesAfterOdds) {
        content.lines.push_back(ReadTextLine(file, static_cast<int>(lineLength)));
    }
    return content.lines.size() <= kMostLinesAfterOdds;
}

std::string DatabaseFileName(const std::string& state, const LotteryShape& shape,
                             const NumberSpelling& spelled) {
    return state + spelled.highestNumber + (HasPowerball(shape) ? "$_" : "_") + spelled.mainBalls +
           ".ZBR";
}

std::vector<std::string> HeaderLines(const DatabaseHeader& header, const NumberSpelling* spelled) {
    std::vector<std::string> lines;
    if (HasPowerball(header.shape)) lines.push_back(kPowerballMarker);
    lines.push_back(header.lotteryName);
    lines.push_back(spelled ? spelled->mainBalls : IntToText(header.shape.mainBalls));
    lines.push_back(spelled ? spelled->highestNumber : IntToText(header.shape.highestNumber));
    lines.push_back(header.state);
    lines.push_back(header.oddsText);
    return lines;
}

FileOutcome WriteDatabaseFile(const std::string& fileName, const DatabaseHeader& header,
                              const std::vector<std::string>& lines, const NumberSpelling* spelled,
                              OnWriteFailure onWriteFailure) {
    std::vector<std::string> fileLines = HeaderLines(header, spelled);
    fileLines.insert(fileLines.end(), lines.begin(), lines.end());
    return ReplaceTextFile(fileName, fileLines, onWriteFailure);
}
