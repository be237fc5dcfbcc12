#include "lottery/lottery_shape.h"

bool operator==(const ExtraBalls& a, const ExtraBalls& b) {
    return a.kind == b.kind && a.count == b.count && a.highestNumber == b.highestNumber;
}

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

bool HasPowerball(const LotteryShape& shape) { return shape.extra.kind == ExtraKind::Powerball; }

int ExtraBallCount(const LotteryShape& shape) {
    return shape.extra.kind == ExtraKind::None ? 0 : shape.extra.count;
}

int NumbersPerDraw(const LotteryShape& shape) { return shape.mainBalls + ExtraBallCount(shape); }

int ExtraHighestNumber(const LotteryShape& shape) {
    return shape.extra.kind == ExtraKind::None ? 0 : shape.extra.highestNumber;
}
