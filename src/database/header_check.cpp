#include "database/header_check.h"

#include "database/conversions.h"

std::vector<std::string> HeaderProblem(const DatabaseHeader& header) {
    const LotteryShape& shape = header.shape;
    int ballsInAll = NumbersPerDraw(shape);
    if (ballsInAll < kFewestBallsInAll || ballsInAll > kMostBallsInAll) {
        std::string balls = "This lottery draws " + IntToText(shape.mainBalls) + " balls";
        if (HasPowerball(shape)) balls += " and a powerball";
        return {balls + ".", "Only " + IntToText(kFewestBallsInAll) + " to " +
                                 IntToText(kMostBallsInAll) + " balls in all can be shown."};
    }
    if (shape.highestNumber < shape.mainBalls || shape.highestNumber > kLargestStorableNumber) {
        return {"The highest number is " + IntToText(shape.highestNumber) + ".",
                "It must lie from " + IntToText(shape.mainBalls) + " (the number of balls) to " +
                    IntToText(kLargestStorableNumber) + "."};
    }
    return {};
}
