#include "lottery/lottery_shape.h"

namespace {

std::string Range(int balls, int highest) {
    return std::to_string(balls) + " of 1-" + std::to_string(highest);
}

}  // namespace

bool operator==(const ExtraBalls& a, const ExtraBalls& b) {
    return a.kind == b.kind && a.count == b.count && a.highestNumber == b.highestNumber;
}

bool operator!=(const ExtraBalls& a, const ExtraBalls& b) { return !(a == b); }

bool operator==(const LotteryShape& a, const LotteryShape& b) {
    return a.mainBalls == b.mainBalls && a.highestNumber == b.highestNumber && a.extra == b.extra;
}

bool operator!=(const LotteryShape& a, const LotteryShape& b) { return !(a == b); }

LotteryShape ClassicShape(int mainBalls, int highestNumber, bool hasPowerball) {
    LotteryShape shape;
    shape.mainBalls = mainBalls;
    shape.highestNumber = highestNumber;
    if (hasPowerball) shape.extra = ExtraBalls{ExtraKind::Powerball, 1, highestNumber};
    return shape;
}

LotteryShape OwnDrumShape(int mainBalls, int highestNumber, int extraBalls, int extraHighest) {
    LotteryShape shape = ClassicShape(mainBalls, highestNumber, false);
    shape.extra = ExtraBalls{ExtraKind::OwnDrum, extraBalls, extraHighest};
    return shape;
}

LotteryShape BonusShape(int mainBalls, int highestNumber) {
    LotteryShape shape = ClassicShape(mainBalls, highestNumber, false);
    shape.extra = ExtraBalls{ExtraKind::Bonus, 1, highestNumber};
    return shape;
}

bool HasPowerball(const LotteryShape& shape) { return shape.extra.kind == ExtraKind::Powerball; }

bool PlayerPicksExtras(const LotteryShape& shape) {
    return (shape.extra.kind == ExtraKind::Powerball || shape.extra.kind == ExtraKind::OwnDrum) &&
           shape.extra.count > 0;
}

int ExtraBallCount(const LotteryShape& shape) {
    return shape.extra.kind == ExtraKind::None ? 0 : shape.extra.count;
}

int NumbersPerDraw(const LotteryShape& shape) { return shape.mainBalls + ExtraBallCount(shape); }

int PickedBallCount(const LotteryShape& shape) {
    return shape.mainBalls + (PlayerPicksExtras(shape) ? shape.extra.count : 0);
}

int ExtraHighestNumber(const LotteryShape& shape) {
    return shape.extra.kind == ExtraKind::None ? 0 : shape.extra.highestNumber;
}

std::string ExtraBallsName(const LotteryShape& shape) {
    switch (shape.extra.kind) {
        case ExtraKind::None: return "";
        case ExtraKind::Powerball: return "powerball";
        case ExtraKind::OwnDrum: return shape.extra.count == 1 ? "powerball" : std::to_string(shape.extra.count) + " extra balls";
        case ExtraKind::Bonus: return "bonus ball";
    }
    return "";
}

bool IsClassicShape(const LotteryShape& shape) {
    const bool classicExtra = shape.extra == ExtraBalls{} ||
                              shape.extra == ExtraBalls{ExtraKind::Powerball, 1, shape.highestNumber};
    return classicExtra && shape.mainBalls >= kFewestMainBalls && shape.mainBalls <= kMostMainBalls &&
           shape.highestNumber >= 2 * shape.mainBalls && shape.highestNumber <= kWizardHighestNumber;
}

std::string DescribeShape(const LotteryShape& shape) {
    std::string text = Range(shape.mainBalls, shape.highestNumber);
    switch (shape.extra.kind) {
        case ExtraKind::None: break;
        case ExtraKind::Powerball: text += " + powerball"; break;
        case ExtraKind::OwnDrum: text += " + " + Range(shape.extra.count, shape.extra.highestNumber); break;
        case ExtraKind::Bonus: text += " + bonus ball"; break;
    }
    return text;
}
