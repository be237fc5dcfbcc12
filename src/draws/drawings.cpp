#include "draws/drawings.h"

#include <algorithm>
#include <cctype>

#include "database/conversions.h"
#include "picks/analyses.h"
#include "picks/analysis_screens.h"

namespace {

constexpr std::size_t kDateLength = 6, kFieldWidth = 2;

std::string TwoDigits(int value) {
    std::string text = IntToText(value % 100);
    return text.size() < kFieldWidth ? "0" + text : text;
}

int FieldAt(const std::string& line, std::size_t at) {
    return TextToInt(line.substr(at, kFieldWidth));
}

bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string Padded(int value, std::size_t width) {
    std::string text = IntToText(value);
    while (text.size() < width) text = "0" + text;
    return text;
}

}  // namespace

std::string RecordLine(const Drawing& drawing) {
    std::string line = TwoDigits(drawing.month) + TwoDigits(drawing.day) + TwoDigits(drawing.year);
    for (int ball : drawing.balls) line += TwoDigits(ball);
    if (drawing.powerball != 0) line += TwoDigits(drawing.powerball);
    return line;
}

bool ParseRecordLine(const DatabaseHeader& header, const std::string& line, Drawing& drawing) {
    std::size_t fields = static_cast<std::size_t>(std::max<int>(header.ballCount, 0)) +
                         (header.hasPowerball ? 1 : 0);
    if (line.size() != kDateLength + kFieldWidth * fields || !AllDigits(line)) return false;
    drawing = Drawing{};
    drawing.month = FieldAt(line, 0);
    drawing.day = FieldAt(line, 2);
    int shortYear = FieldAt(line, 4);
    drawing.year = shortYear <= kLastStorableYear % 100 ? 2000 + shortYear : 1900 + shortYear;
    for (int k = 0; k < header.ballCount; ++k) {
        drawing.balls.push_back(FieldAt(line, kDateLength + kFieldWidth * static_cast<std::size_t>(k)));
    }
    if (header.hasPowerball) drawing.powerball = FieldAt(line, line.size() - kFieldWidth);
    return true;
}

std::string IsoDate(const Drawing& drawing) {
    return Padded(drawing.year, 4) + "-" + Padded(drawing.month, 2) + "-" + Padded(drawing.day, 2);
}

std::string DrawingProblem(const DatabaseHeader& header, const Drawing& drawing) {
    int balls = static_cast<int>(drawing.balls.size());
    if (balls != header.ballCount) {
        return IntToText(balls) + " balls, the lottery draws " + IntToText(header.ballCount);
    }
    std::string range = " outside 1 to " + IntToText(header.highestNumber);
    for (std::size_t k = 0; k < drawing.balls.size(); ++k) {
        int ball = drawing.balls[k];
        if (ball < 1 || ball > header.highestNumber) return "ball " + IntToText(ball) + range;
        if (std::find(drawing.balls.begin(), drawing.balls.begin() + static_cast<long>(k), ball) !=
            drawing.balls.begin() + static_cast<long>(k)) {
            return "ball " + IntToText(ball) + " drawn twice";
        }
    }
    if (header.hasPowerball && (drawing.powerball < 1 || drawing.powerball > header.highestNumber)) {
        return "powerball " + IntToText(drawing.powerball) + range;
    }
    if (!header.hasPowerball && drawing.powerball != 0) return "the lottery has no powerball";
    return "";
}

bool ReadDrawings(const std::string& databaseFile, DatabaseHeader& header,
                  std::vector<Drawing>& drawings) {
    AnalysisInput input;
    if (!ReadAnalysisInput(databaseFile, kTopPicksLineLength, input)) return false;
    header = input.header;
    drawings.clear();
    for (const std::string& line : input.lines) {
        Drawing drawing;
        if (ParseRecordLine(header, line, drawing)) drawings.push_back(drawing);
    }
    return true;
}
