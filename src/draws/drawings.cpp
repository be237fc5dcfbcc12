#include "draws/drawings.h"

#include <algorithm>
#include <cctype>

#include "lottery/analyses.h"
#include "store/conversions.h"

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

// The extra balls as the editor judges them, each against its own drum.
std::string ExtrasProblem(const LotteryShape& shape, const Drawing& drawing) {
    const int wanted = ExtraBallCount(shape);
    const int given = static_cast<int>(drawing.extras.size());
    const std::string name = ExtraBallsName(shape);
    if (wanted == 0) return given == 0 ? "" : "the lottery has no extra ball";
    if (given != wanted) {
        return IntToText(given) + " extra balls, the lottery draws " + name + " (" + IntToText(wanted) + ")";
    }
    const int highest = ExtraHighestNumber(shape);
    const std::string ballName = shape.extra.kind == ExtraKind::Bonus ? "bonus ball"
                                 : wanted == 1                        ? "powerball"
                                                                      : "extra ball";
    for (std::size_t k = 0; k < drawing.extras.size(); ++k) {
        const int ball = drawing.extras[k];
        if (ball < 1 || ball > highest) {
            return ballName + " " + IntToText(ball) + " outside 1 to " + IntToText(highest);
        }
        if (k > 0 && std::find(drawing.extras.begin(), drawing.extras.begin() + static_cast<long>(k), ball) !=
                         drawing.extras.begin() + static_cast<long>(k)) {
            return ballName + " " + IntToText(ball) + " drawn twice";
        }
        // A bonus ball comes from the main drum after the main balls.
        if (shape.extra.kind == ExtraKind::Bonus &&
            std::find(drawing.balls.begin(), drawing.balls.end(), ball) != drawing.balls.end()) {
            return "bonus ball " + IntToText(ball) + " is also a main ball";
        }
    }
    return "";
}

}  // namespace

std::string RecordLine(const Drawing& drawing) {
    std::string line =
        TwoDigitField(drawing.month) + TwoDigitField(drawing.day) + TwoDigitField(drawing.year);
    for (int ball : drawing.balls) line += TwoDigitField(ball);
    for (int ball : drawing.extras) line += TwoDigitField(ball);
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
    for (int k = 0; k < ExtraBallCount(shape); ++k) {
        drawing.extras.push_back(FieldValue(line, kFirstBallColumn + shape.mainBalls + k));
    }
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
    return ExtrasProblem(shape, drawing);
}

std::vector<std::string> ExtraColumnNames(const LotteryShape& shape) {
    switch (shape.extra.kind) {
        case ExtraKind::None: return {};
        case ExtraKind::Powerball: return {"powerball"};
        case ExtraKind::OwnDrum: {
            if (shape.extra.count == 1) return {"powerball"};
            std::vector<std::string> names;
            for (int k = 1; k <= shape.extra.count; ++k) names.push_back("extra" + IntToText(k));
            return names;
        }
        case ExtraKind::Bonus: return {"bonus"};
    }
    return {};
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
