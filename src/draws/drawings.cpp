#include "draws/drawings.h"

#include <algorithm>
#include <cctype>

#include "database/conversions.h"
#include "picks/analyses.h"
#include "picks/analysis_screens.h"

namespace {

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
    std::string line =
        TwoDigitField(drawing.month) + TwoDigitField(drawing.day) + TwoDigitField(drawing.year);
    for (int ball : drawing.balls) line += TwoDigitField(ball);
    if (drawing.powerball != 0) line += TwoDigitField(drawing.powerball);
    return line;
}

bool ParseRecordLine(const DatabaseHeader& header, const std::string& line, Drawing& drawing) {
    const LotteryShape& shape = header.shape;
    if (line.size() != RecordLength(shape) || !AllDigits(line)) return false;
    drawing = Drawing{};
    drawing.month = FieldValue(line, kMonthColumn);
    drawing.day = FieldValue(line, kDayColumn);
    drawing.year = FullYear(FieldValue(line, kYearColumn));
    for (int k = 0; k < shape.mainBalls; ++k) drawing.balls.push_back(FieldValue(line, kFirstBallColumn + k));
    if (HasPowerball(shape)) drawing.powerball = FieldValue(line, kFirstBallColumn + shape.mainBalls);
    return true;
}

std::string IsoDate(const Drawing& drawing) {
    return Padded(drawing.year, 4) + "-" + Padded(drawing.month, 2) + "-" + Padded(drawing.day, 2);
}

std::string DrawingProblem(const DatabaseHeader& header, const Drawing& drawing) {
    const LotteryShape& shape = header.shape;
    int balls = static_cast<int>(drawing.balls.size());
    if (balls != shape.mainBalls) {
        return IntToText(balls) + " balls, the lottery draws " + IntToText(shape.mainBalls);
    }
    std::string range = " outside 1 to " + IntToText(shape.highestNumber);
    for (std::size_t k = 0; k < drawing.balls.size(); ++k) {
        int ball = drawing.balls[k];
        if (ball < 1 || ball > shape.highestNumber) return "ball " + IntToText(ball) + range;
        if (std::find(drawing.balls.begin(), drawing.balls.begin() + static_cast<long>(k), ball) !=
            drawing.balls.begin() + static_cast<long>(k)) {
            return "ball " + IntToText(ball) + " drawn twice";
        }
    }
    const int extraHighest = ExtraHighestNumber(shape);
    if (HasPowerball(shape) && (drawing.powerball < 1 || drawing.powerball > extraHighest)) {
        return "powerball " + IntToText(drawing.powerball) + " outside 1 to " + IntToText(extraHighest);
    }
    if (!HasPowerball(shape) && drawing.powerball != 0) return "the lottery has no powerball";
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
