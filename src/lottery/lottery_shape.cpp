/*
 * Makes, compares, checks, counts and describes lottery shapes, all as plain functions on a value
 * without shared state. The functions that make a shape accept any numbers; ShapeProblem is the
 * check, and gives the first reason it finds as text. The counts go by the kind of extra ball,
 * which decides whether those balls take a field in a draw line, are picked by the player, or
 * both.
 */
#include "lottery/lottery_shape.h"

namespace {

std::string Range(int balls, int highest) {
    return std::to_string(balls) + " of 1-" + std::to_string(highest);
}

std::string MainProblem(const LotteryShape& shape) {
    // The ball count is checked first because the lower limit of the highest number is worked out
    // from it: 5 main balls need 10 to 99.
    if (shape.mainBalls < kFewestMainBalls || shape.mainBalls > kMostMainBallsOfAnyShape) {
        return std::to_string(shape.mainBalls) + " main balls: a game draws " +
               std::to_string(kFewestMainBalls) + " to " + std::to_string(kMostMainBallsOfAnyShape);
    }
    if (shape.highestNumber < 2 * shape.mainBalls || shape.highestNumber > kLargestStorableNumber) {
        return "highest number " + std::to_string(shape.highestNumber) + ": from " +
               std::to_string(2 * shape.mainBalls) + " (twice the main balls) to " +
               std::to_string(kLargestStorableNumber);
    }
    return "";
}

std::string ExtraProblem(const LotteryShape& shape) {
    const ExtraBalls& extra = shape.extra;
    switch (extra.kind) {
        case ExtraKind::None:
            // ExtraBallCount gives 0 for this kind whatever the count says, so a count left over
            // here would contradict it.
            return extra.count == 0 ? "" : "extra balls of no kind";
        case ExtraKind::Powerball:
            if (extra.count != 1) return "a powerball is one ball";
            // The extra ball carries its own copy of the main highest number, and the two must
            // agree. Changing the main one alone makes the shape fail here.
            if (extra.highestNumber != shape.highestNumber) {
                return "a powerball is drawn from the main range; an own drum has its own highest number";
            }
            return "";
        case ExtraKind::OwnDrum:
            if (extra.count < 1 || extra.count > kMostOwnDrumBalls) {
                return std::to_string(extra.count) + " extra balls: an own drum gives 1 or " +
                       std::to_string(kMostOwnDrumBalls);
            }
            // The drum must hold more numbers than are drawn from it: one ball needs at least 1 to
            // 2, two balls at least 1 to 3.
            if (extra.highestNumber <= extra.count || extra.highestNumber > kLargestStorableNumber) {
                return "extra highest number " + std::to_string(extra.highestNumber) + ": from " +
                       std::to_string(extra.count + 1) + " to " + std::to_string(kLargestStorableNumber);
            }
            return "";
        case ExtraKind::Bonus:
            if (extra.count != 1) return "a bonus ball is one ball";
            if (extra.highestNumber != shape.highestNumber) return "a bonus ball is drawn from the main drum";
            return "";
    }
    // Reached only by a kind outside the four named ones.
    return "extra balls of no kind";
}

}  // namespace

bool operator==(const ExtraBalls& a, const ExtraBalls& b) {
    // All three fields count, even for no extra ball: a leftover count or highest number makes it
    // differ from a default ExtraBalls.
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
    // Without a powerball the extra balls keep their defaults, the value IsClassicShape compares
    // with.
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
    // The main highest number is repeated because ExtraProblem requires the two to be equal.
    shape.extra = ExtraBalls{ExtraKind::Bonus, 1, highestNumber};
    return shape;
}

bool HasPowerball(const LotteryShape& shape) { return shape.extra.kind == ExtraKind::Powerball; }

bool PlayerPicksExtras(const LotteryShape& shape) {
    // A kind that is picked but has a count of 0 leaves the player nothing to pick, so the answer
    // is false.
    return (shape.extra.kind == ExtraKind::Powerball || shape.extra.kind == ExtraKind::OwnDrum) &&
           shape.extra.count > 0;
}

int ExtraBallCount(const LotteryShape& shape) {
    return shape.extra.kind == ExtraKind::None ? 0 : shape.extra.count;
}

int NumbersPerDraw(const LotteryShape& shape) { return shape.mainBalls + ExtraBallCount(shape); }

int PickedBallCount(const LotteryShape& shape) {
    // Differs from NumbersPerDraw only by balls the player does not pick: 7 main balls and a bonus
    // ball are 8 numbers in a draw but 7 picks.
    return shape.mainBalls + (PlayerPicksExtras(shape) ? shape.extra.count : 0);
}

int ExtraHighestNumber(const LotteryShape& shape) {
    return shape.extra.kind == ExtraKind::None ? 0 : shape.extra.highestNumber;
}

std::string ExtraBallsName(const LotteryShape& shape) {
    switch (shape.extra.kind) {
        case ExtraKind::None: return "";
        case ExtraKind::Powerball: return "powerball";
        // One ball of an own drum reads the same as the classic powerball, so this text cannot
        // tell the two kinds apart; HasPowerball can.
        case ExtraKind::OwnDrum: return shape.extra.count == 1 ? "powerball" : std::to_string(shape.extra.count) + " extra balls";
        case ExtraKind::Bonus: return "bonus ball";
    }
    return "";
}

bool IsClassicShape(const LotteryShape& shape) {
    // Whole values are compared, so a powerball passes only as one ball with the same highest
    // number as the main balls.
    const bool classicExtra = shape.extra == ExtraBalls{} ||
                              shape.extra == ExtraBalls{ExtraKind::Powerball, 1, shape.highestNumber};
    return classicExtra && shape.mainBalls >= kFewestMainBalls && shape.mainBalls <= kMostMainBalls &&
           shape.highestNumber >= 2 * shape.mainBalls && shape.highestNumber <= kWizardHighestNumber;
}

std::string ShapeProblem(const LotteryShape& shape) {
    std::string problem = MainProblem(shape);
    if (problem.empty()) problem = ExtraProblem(shape);
    // Each part may pass alone and the sum still be too much: 6 main balls and 2 of an own drum
    // make 8 picks and are refused, while 7 main balls and a bonus ball stay at 7.
    if (problem.empty() && PickedBallCount(shape) > kMostPickedBalls) {
        problem = std::to_string(PickedBallCount(shape)) + " balls to pick: a ticket holds at most " +
                  std::to_string(kMostPickedBalls);
    }
    return problem;
}

std::string DescribeShape(const LotteryShape& shape) {
    // The numbers are written as they stand, without a check, so a shape that ShapeProblem refuses
    // can be described too.
    std::string text = Range(shape.mainBalls, shape.highestNumber);
    switch (shape.extra.kind) {
        case ExtraKind::None: break;
        case ExtraKind::Powerball: text += " + powerball"; break;
        case ExtraKind::OwnDrum: text += " + " + Range(shape.extra.count, shape.extra.highestNumber); break;
        case ExtraKind::Bonus: text += " + bonus ball"; break;
    }
    return text;
}
