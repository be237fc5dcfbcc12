#include "lottery/shape_line.h"

#include <cstddef>

namespace {

constexpr const char* kPowerballWord = "POWERBALL";
constexpr const char* kBonusWord = "BONUS";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One or two digits from `at`; moves `at` past them.
bool ReadNumber(const std::string& line, std::size_t& at, int& value) {
    std::size_t start = at;
    value = 0;
    while (at < line.size() && IsDigit(line[at]) && at - start < 2) value = value * 10 + (line[at++] - '0');
    return at > start && (at == line.size() || !IsDigit(line[at]));
}

bool ReadChar(const std::string& line, std::size_t& at, char c) {
    if (at >= line.size() || line[at] != c) return false;
    ++at;
    return true;
}

// "a/b" from `at`.
bool ReadPair(const std::string& line, std::size_t& at, int& first, int& second) {
    return ReadNumber(line, at, first) && ReadChar(line, at, '/') && ReadNumber(line, at, second);
}

}  // namespace

std::string ShapeLine(const LotteryShape& shape) {
    std::string line = std::to_string(shape.mainBalls) + "/" + std::to_string(shape.highestNumber);
    switch (shape.extra.kind) {
        case ExtraKind::None: break;
        case ExtraKind::Powerball: line += std::string("+") + kPowerballWord; break;
        case ExtraKind::OwnDrum:
            line += "+" + std::to_string(shape.extra.count) + "/" + std::to_string(shape.extra.highestNumber);
            break;
        case ExtraKind::Bonus: line += std::string("+") + kBonusWord; break;
    }
    return line;
}

bool ParseShapeLine(const std::string& line, LotteryShape& shape) {
    std::size_t at = 0;
    int mainBalls = 0, highest = 0;
    if (!ReadPair(line, at, mainBalls, highest)) return false;
    LotteryShape read = ClassicShape(mainBalls, highest, false);
    if (at < line.size()) {
        if (!ReadChar(line, at, '+')) return false;
        const std::string rest = line.substr(at);
        int count = 0, extraHighest = 0;
        if (rest == kPowerballWord) {
            read = ClassicShape(mainBalls, highest, true);
        } else if (rest == kBonusWord) {
            read = BonusShape(mainBalls, highest);
        } else if (ReadPair(line, at, count, extraHighest) && at == line.size()) {
            read = OwnDrumShape(mainBalls, highest, count, extraHighest);
        } else {
            return false;
        }
    }
    shape = read;
    return true;
}
