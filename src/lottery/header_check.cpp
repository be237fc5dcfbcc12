#include "lottery/header_check.h"

#include "store/conversions.h"

namespace {

// The extra balls as the first line of the message names them.
std::string ExtrasPhrase(const LotteryShape& shape) {
    const std::string name = ExtraBallsName(shape);
    if (name.empty()) return "";
    return ExtraBallCount(shape) == 1 ? " and a " + name : " and " + name;
}

}  // namespace

std::vector<std::string> HeaderProblem(const DatabaseHeader& header) {
    const LotteryShape& shape = header.shape;
    int ballsInAll = PickedBallCount(shape);
    if (ballsInAll < kFewestBallsInAll || ballsInAll > kMostBallsInAll) {
        std::string balls = "This lottery draws " + IntToText(shape.mainBalls) + " balls" + ExtrasPhrase(shape);
        return {balls + ".", "Only " + IntToText(kFewestBallsInAll) + " to " +
                                 IntToText(kMostBallsInAll) + " balls in all can be shown."};
    }
    if (shape.highestNumber < shape.mainBalls || shape.highestNumber > kLargestStorableNumber) {
        return {"The highest number is " + IntToText(shape.highestNumber) + ".",
                "It must lie from " + IntToText(shape.mainBalls) + " (the number of balls) to " +
                    IntToText(kLargestStorableNumber) + "."};
    }
    // A drum of its own must hold a number for each of its balls, so that
    // two of them can differ.
    if (shape.extra.kind == ExtraKind::OwnDrum &&
        (ExtraHighestNumber(shape) < ExtraBallCount(shape) || ExtraHighestNumber(shape) > kLargestStorableNumber)) {
        return {"The extra drum's highest number is " + IntToText(ExtraHighestNumber(shape)) + ".",
                "It must lie from " + IntToText(ExtraBallCount(shape)) + " (its number of balls) to " +
                    IntToText(kLargestStorableNumber) + "."};
    }
    return {};
}
